// The one row type of every registration table, the platform's, the library's and the tests': one row per
// (class, interface), written with the VEK_ROW_ macros; and the create-by-name rows of the library.
#pragma once
#include "VekDictionary.h"
#include "VekExtension.h"
#include "VekTie.h"

using VekMetaObjectFn = const VekMetaClass* (*)();

// One dictionary entry. Kind, base meta-class and late types are those of the class's meta-class
// (VEK_DEFINE_CLASS, VEK_DEFINE_LAYOUT_CLASS); the row adds the interface, the creator and the binding form. The
// meta-classes are named by their functions, so a table is data whatever order translation units start in.
struct VekRegistrationRow {
    VekMetaObjectFn classMeta;
    VekMetaObjectFn interfaceMeta;
    VekCreatorFn creator;
    VekBinding binding;
    VekPreconditionFn precondition;
};

struct VekCreateByNameRow {
    const char* name;
    VekCreateByNameFn creator;
};

// The extension class derives from the interface.
#define VEK_ROW_DIRECT(Cls, Itf) \
    VekRegistrationRow { &Cls::MetaObject, &Itf::MetaObject, &VekCreateExtension<Cls>, VekBinding::Direct, nullptr }
// Tie kind 7: one forwarder per (object, interface); the extension itself answers, the same on every query.
#define VEK_ROW_LINKED(Cls, Itf) \
    VekRegistrationRow { &Cls::MetaObject, &Itf::MetaObject, &VekCreateExtension<Cls>, VekBinding::TieLinked, nullptr }
// Tie kind 6: a new forwarder Tie (a VekTie<Itf, Cls>) per query.
#define VEK_ROW_UNLINKED(Cls, Itf, Tie)                                                                       \
    VekRegistrationRow {                                                                                      \
        &Cls::MetaObject, &Itf::MetaObject, &VekCreateUnlinkedTie<Tie, Cls>, VekBinding::TieUnlinked, nullptr \
    }
// A free-standing class implements the interface itself.
#define VEK_ROW_SELF(Cls, Itf) \
    VekRegistrationRow { &Cls::MetaObject, &Itf::MetaObject, &VekCreateSelf, VekBinding::Direct, nullptr }
// A class that only the library instantiates: the dictionary never creates it.
#define VEK_ROW_NOTHING(Cls, Itf, binding) \
    VekRegistrationRow { &Cls::MetaObject, &Itf::MetaObject, &VekCreateNothing, (binding), nullptr }
// Any of the above with a precondition that tells at query time whether the entry applies to the object.
#define VEK_ROW_IF(Cls, Itf, creator, binding, precondition) \
    VekRegistrationRow { &Cls::MetaObject, &Itf::MetaObject, (creator), (binding), (precondition) }
