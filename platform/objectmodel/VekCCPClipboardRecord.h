// What a clipboard container remembers of the extraction that filled it, so that a paste can relocate: the object
// each copy was made from, and the references of a copy that pointed outside what was copied (a copy cannot keep
// them, being in another document: they wait here, by weak reference, until the paste decides).
#pragma once
#include <unordered_map>
#include <vector>

#include "VekBaseUnknown.h"
#include "VekWeakRef.h"

class VekCCPClipboardRecord {
public:
    // One reference slot of a copy as the source held it: every entry, in order (for a single value, one).
    struct Pending {
        int slot = -1;
        bool isList = false;
        std::vector<VekBaseUnknown_WR> entries;
    };

    void NoteOrigin(VekBaseUnknown* original, VekBaseUnknown* copy);
    // The live object a clipboard copy was made from; null when none or gone.
    VekBaseUnknown* OriginOf(VekBaseUnknown* copy) const;
    // The clipboard copy of a live original; null when it was not copied here.
    VekBaseUnknown* CopyOf(VekBaseUnknown* original) const;

    void AddPending(VekBaseUnknown* copy, Pending pending);
    // The pending slots of a copy; null when every reference of it was relocated at extraction.
    const std::vector<Pending>* PendingOf(VekBaseUnknown* copy) const;

private:
    // Keys are implementation objects: copies live as long as the clipboard container; an original is looked up
    // only through a live weak reference.
    std::unordered_map<VekBaseUnknown*, VekBaseUnknown_WR> origins_;
    std::unordered_map<VekBaseUnknown*, VekBaseUnknown*> copies_;
    std::unordered_map<VekBaseUnknown*, std::vector<Pending>> pending_;
};
