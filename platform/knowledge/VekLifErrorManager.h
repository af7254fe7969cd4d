// The knowledge error manager of the host: while a caller collects, errors that knowledge objects report are held
// back; the caller may discard those of a class and level, and ends the collection, which hands the errors still
// held at or above a level to the session (Published). Every operation is kept in the journal, in order.
//   DiscardErrors(class, level, object)   drops the held errors of that class and level (of that object only when
//                                         one is given); S_OK, S_FALSE when none matched
//   BeginCollect()                        starts holding errors back; collections nest
//   EndCollect(level)                     ends the innermost collection; when it was the outermost, the held
//                                         errors at or above level are published and the others dropped;
//                                         E_FAIL when none was open
#pragma once
#include <string>
#include <vector>

#include "VekBaseUnknown.h"
#include "VekVar.h"

struct VekLifError {
    static constexpr const char* ClassName = "VekLifError";
    std::string errorClass;
    int level = 0;
    VekBaseUnknown_var object;
    std::string message;
};

class VekLifErrorManager {
public:
    static VekLifErrorManager* Instance();

    HRESULT DiscardErrors(const char* errorClass, int level, const VekBaseUnknown_var& object);
    void BeginCollect();
    HRESULT EndCollect(int level);

    // What knowledge objects call: held while a collection is open, published at once otherwise.
    void Report(VekLifError error);

    const std::vector<std::string>& Journal() const { return journal_; }
    const std::vector<VekLifError>& Held() const { return held_; }
    const std::vector<VekLifError>& Published() const { return published_; }
    bool IsCollecting() const { return depth_ > 0; }
    // Forgets the journal, the held and the published errors (tests start from here).
    void Reset();

private:
    VekLifErrorManager() = default;
    int depth_ = 0;
    std::vector<std::string> journal_;
    std::vector<VekLifError> held_;
    std::vector<VekLifError> published_;
};
