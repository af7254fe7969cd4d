// A value of the knowledge libraries: nothing, an integer, a boolean, a real, a text or an object.
#pragma once
#include <string>

#include "VekVar.h"

struct VekTuvValue {
    enum Kind { None, Integer, Boolean, Real, Text, Object };
    Kind kind = None;
    int integer = 0;
    bool boolean = false;
    double real = 0.0;
    std::string text;
    VekBaseUnknown_var object;

    static VekTuvValue OfInteger(int v) { return {Integer, v, false, 0.0, {}, {}}; }
    static VekTuvValue OfBoolean(bool v) { return {Boolean, 0, v, 0.0, {}, {}}; }
    static VekTuvValue OfReal(double v) { return {Real, 0, false, v, {}, {}}; }
    static VekTuvValue OfText(std::string v) { return {Text, 0, false, 0.0, std::move(v), {}}; }
    static VekTuvValue OfObject(VekBaseUnknown_var v) { return {Object, 0, false, 0.0, {}, std::move(v)}; }
};
