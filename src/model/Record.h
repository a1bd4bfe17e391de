#pragma once

#include <QString>

namespace model {

struct RecordClass;

// A record that crosses the wire in its JSON object form. Its class description (RecordJson reads
// and writes through it) lists the fields in declaration order.
class Record
{
public:
    virtual ~Record() = default;

    // Qualified name of the class, module and class name: "baglantiu.TSonucBilgisi".
    virtual QString typeName() const;
    virtual const RecordClass &recordClass() const = 0;

protected:
    Record() = default;
    Record(const Record &) = default;
    Record &operator=(const Record &) = default;
};

} // namespace model
