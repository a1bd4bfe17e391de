#pragma once

#include "server/Connection.h"
#include "wire/Rpc.h"

#include <QString>

// Methods beyond the ones every server offers (batch lookups, suggestions). An older server answers
// "unknown method" for them; the first such answer is remembered for the rest of the session, and
// callers use their fallback from then on without asking again.
namespace optional_methods {

bool missing(const QString &method);
void markMissing(const QString &method);
// Forgets what was learnt: a new server or a new sign-in may offer more.
void reset();

// Runs `extended` unless `method` is known to be missing; an "unknown method" answer marks it
// missing and runs `fallback` instead. Any other error passes through.
template <typename Extended, typename Fallback>
auto callOrFallBack(const QString &method, Extended extended, Fallback fallback) -> decltype(fallback())
{
    if (missing(method))
        return fallback();
    try {
        return extended();
    } catch (const wire::RpcError &error) {
        if (error.code() != wire::MethodNotFound)
            throw;
        markMissing(method);
    }
    return fallback();
}

// The same over a connection the caller holds open. The server closes a connection after any error
// answer, "unknown method" too, so after one the fallback gets the connection opened again.
template <typename Extended, typename Fallback>
auto callOrFallBack(Connection &open, const QString &method, Extended extended, Fallback fallback)
    -> decltype(fallback())
{
    bool asked = false; // the fallback after asking follows an "unknown method" answer
    return callOrFallBack(
        method,
        [&] {
            asked = true;
            return extended();
        },
        [&] {
            if (asked) {
                open.close();
                open.open();
            }
            return fallback();
        });
}

} // namespace optional_methods
