// Attribute schema codes of the feature modeler: value types, link kinds and qualities.
#pragma once

// Value type of an attribute; the code is what VekISpecAttrAccess::ListAttrKeys reports.
enum class VekSpecAttrType : int {
    Integer = 1,
    Boolean = 2,
    Double = 3,
    String = 4,
    Feature = 5,   // a feature of the same document, aggregated or referenced
    External = 6,  // an object anywhere (another document too); reads as empty once the target is gone or deleted
    BRep = 7,      // a B-rep element, held as an external link
};

// How a feature-valued attribute holds its value.
enum class VekSpecAttrLink : int {
    None = 0,          // not a feature value
    Aggregating = 1,   // the owner is the value's father; the value is deleted with the owner
    Reference = 2,     // a plain reference
    ExternalLink = 3,  // external and B-rep links
};

// Role of an attribute in update: a feature is made out of date when one of its inputs changes.
enum class VekSpecAttrQuality : int {
    Neutral = 0,
    Input = 1,
    Output = 2,
};

// Code of ListAttrKeys: the type, plus 16 for a list.
inline constexpr int VekSpecAttrListFlag = 16;
