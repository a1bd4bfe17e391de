/*
 * Holds method entries as shared pointers to const under a read-write lock. find() copies only the
 * pointer, so a caller keeps its entry even if the table changes afterwards. replaceHandler()
 * builds a fresh copy carrying the new handler and swaps the pointer; the old entry lives on while
 * any caller still holds it.
 */
#include "appserver/rpc/MethodTable.h"

#include <stdexcept>

namespace appserver {

void MethodTable::add(MethodEntry entry)
{
    // Checked before taking the lock, so a bad entry throws without blocking readers.
    if (!entry.handler)
        throw std::invalid_argument("Method " + entry.name.toStdString() + " has no handler");
    QWriteLocker locker(&m_lock);
    if (m_methods.contains(entry.name))
        throw std::invalid_argument("Method " + entry.name.toStdString() + " is already registered");
    // The name is copied first because the entry is moved into the new shared pointer in the same
    // call.
    const QString name = entry.name;
    m_methods.insert(name, std::make_shared<const MethodEntry>(std::move(entry)));
}

std::shared_ptr<const MethodEntry> MethodTable::find(const QString &name) const
{
    QReadLocker locker(&m_lock);
    return m_methods.value(name);
}

void MethodTable::replaceHandler(const QString &name, Handler handler)
{
    if (!handler)
        throw std::invalid_argument("Replacement handler for " + name.toStdString() + " is empty");
    QWriteLocker locker(&m_lock);
    const auto it = m_methods.find(name);
    if (it == m_methods.end())
        throw std::invalid_argument("Method " + name.toStdString() + " is not registered");
    // Copies the whole current entry so its name, access and types carry over unchanged.
    auto replaced = std::make_shared<MethodEntry>(**it);
    replaced->handler = std::move(handler);
    *it = std::move(replaced);
}

QStringList MethodTable::names() const
{
    QReadLocker locker(&m_lock);
    return m_methods.keys();
}

} // namespace appserver
