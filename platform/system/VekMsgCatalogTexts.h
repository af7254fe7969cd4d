// Static registration object: a module enters its catalog texts at load by defining one of these per catalog.
#pragma once
#include <initializer_list>
#include <string_view>
#include <utility>

#include "VekStatus.h"

class VekMsgCatalogTexts {
public:
    using Text = std::pair<std::string_view, std::string_view>;  // key, text
    VekMsgCatalogTexts(std::string_view catalog, std::initializer_list<Text> texts);
    // S_OK when every text was entered, else the first failure.
    HRESULT Result() const { return result_; }

private:
    HRESULT result_ = S_OK;
};
