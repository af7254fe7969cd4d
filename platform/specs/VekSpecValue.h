// The value an attribute slot holds. Not valuated is the empty alternative; an empty list is valuated.
// Integers and booleans share the int alternative; feature values hold the feature itself, links hold weak
// references (external and B-rep links never keep their target alive).
#pragma once
#include <string>
#include <variant>
#include <vector>

#include "VekVar.h"
#include "VekWeakRef.h"

using VekSpecValue = std::variant<std::monostate, int, double, std::string, VekBaseUnknown_var, VekBaseUnknown_WR,
                                  std::vector<int>, std::vector<double>, std::vector<std::string>,
                                  std::vector<VekBaseUnknown_var>, std::vector<VekBaseUnknown_WR>>;

// The list alternatives, for code that treats every list alike.
template <class X>
inline constexpr bool VekSpecIsList = false;
template <class T>
inline constexpr bool VekSpecIsList<std::vector<T>> = true;

inline bool VekSpecIsValuated(const VekSpecValue& v) { return !std::holds_alternative<std::monostate>(v); }
