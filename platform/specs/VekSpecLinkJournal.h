// The changes of the pointing index of one document, in order, for whoever keeps facts drawn from links and would
// rather bring them up to date than read every list again: each link a feature's attribute gains or loses (writes,
// list edits, their undo and redo, a deleted feature's own links leaving and coming back, the document's close),
// and each feature deleted or brought back. The newest changes are kept, up to a bound.
//   Id(document)               the journal's identity: another document, or a new model of one, has another
//   End(document)              how many changes the journal has seen (0 for a null or closed document)
//   Since(document, from, out) the changes numbered from `from` (0-based) to End, oldest first; false, with out
//                              empty, when some of them are no longer kept or `from` is past End
// A change names features without holding them: a holder compares them with the features it holds, and reads a
// feature only while its own facts say that it is alive.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class VekDocument;
class VekFeature;

struct VekSpecLinkChange {
    const VekFeature* source;  // the feature whose attribute changed, or the feature deleted or brought back
    int slot;                  // the attribute's slot in the source's schema; -1 for a deletion or a return
    const VekFeature* target;  // the feature linked to; null for a deletion or a return
    int delta;                 // +1 a link gained (a feature brought back), -1 a link lost (a feature deleted)
};

class VekSpecLinkJournal {
public:
    static constexpr std::size_t Capacity = 4096;
    static std::uint64_t Id(VekDocument* document);
    static std::uint64_t End(VekDocument* document);
    static bool Since(VekDocument* document, std::uint64_t from, std::vector<VekSpecLinkChange>& out);
};
