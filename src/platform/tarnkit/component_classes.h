#pragma once

namespace tarnkit {

// Enters a Tarnkit component class into the process's class registry with its
// published properties and events: TTarnSession, TTarnQuery, TTarnTable,
// TTarnStoredProc, TTarnUpdateSQL and TTarnNestedTable.
void RegisterComponentClass(const char* class_name);
// Enters all six component classes; registering them again changes nothing.
void RegisterComponentClasses();

}  // namespace tarnkit
