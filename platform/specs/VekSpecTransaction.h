// A transaction of one document: the ordered records of one undo step.
//   Register(record)   appends a record (the transaction takes its own reference); E_INVALIDARG for null,
//                      E_ACCESSDENIED once the transaction is closed
//   GetName(), GetRecordCount(), IsOpen()
// Transactions are opened, committed, aborted, undone and redone through VekSpecObjServices.
#pragma once
#include <string>
#include <vector>

#include "VekSpecModification.h"
#include "VekVar.h"

class VekDocument;

class VekSpecTransaction {
public:
    VekSpecTransaction(VekDocument* document, std::string name);
    VekSpecTransaction(const VekSpecTransaction&) = delete;
    VekSpecTransaction& operator=(const VekSpecTransaction&) = delete;
    ~VekSpecTransaction();

    HRESULT Register(VekSpecModification* record);
    const std::string& GetName() const { return name_; }
    int GetRecordCount() const { return static_cast<int>(records_.size()); }
    bool IsOpen() const { return open_; }
    VekDocument* GetDocument() const { return document_; }

    // Driven by VekSpecObjServices.
    void Close() { open_ = false; }
    // Every record is replayed, also after one throws; the first exception is thrown on after the last record.
    void UndoAll();
    void RedoAll();
    // Tells every record it leaves the history, then drops them.
    void Discard();

private:
    VekDocument* document_;
    std::string name_;
    bool open_ = true;
    std::vector<VekVar<VekSpecModification>> records_;
};
