#pragma once

namespace appserver {

// Raises this process's soft limit of open files to its hard limit: every connection costs a
// descriptor, and the usual soft limit of 1024 is reached long before the server is busy.
// Returns the limit now in force.
long raiseOpenFileLimit();

} // namespace appserver
