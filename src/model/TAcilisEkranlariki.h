#pragma once

#include "model/Record.h"
#include "model/TAcilisEkran.h"

#include <memory>
#include <vector>

// The announcements, in the order the server sent them. The holder owns its entries.
// FEkranlar is declared as "TArray<mobilstokunit.TAcilisEkran>"; it travels as a JSON array of objects.
class TAcilisEkranlariki final : public model::Record
{
public:
    using List = std::vector<std::unique_ptr<TAcilisEkran>>;

    TAcilisEkranlariki() = default;

    static const model::RecordClass &staticClass();
    const model::RecordClass &recordClass() const override;

    const List &Ekranlar() const { return FEkranlar; }
    void setEkranlar(List value) { FEkranlar = std::move(value); }
    void append(std::unique_ptr<TAcilisEkran> ekran) { FEkranlar.push_back(std::move(ekran)); }

private:
    List FEkranlar;
};
