/*
 * Builds the names each Tarnkit component class publishes and enters them into the runtime's class
 * registry. Every list begins with Name and Tag. The dataset classes share one long list of
 * dataset properties and events, to which each appends its own names, while TTarnSession and
 * TTarnUpdateSQL get lists of their own. RegisterComponentClasses sends the six class names one by
 * one through RegisterComponentClass, which asks Published for the list.
 */
#include "platform/tarnkit/component_classes.h"

#include <string>
#include <vector>

#include "platform/rtl/class_registry.h"

namespace tarnkit {
namespace {

using Names = std::vector<std::string>;

// Appends in order and keeps duplicates, so a name given twice would be published twice.
void Append(Names& to, const Names& from) { to.insert(to.end(), from.begin(), from.end()); }

// What every component publishes.
const Names kComponent = {"Name", "Tag"};

// What every Tarnkit dataset publishes: the dataset's properties and events.
Names DataSetProperties() {
  Names names = kComponent;
  Append(names, {"Active",
                 "AutoCalcFields",
                 "CachedUpdates",
                 "Constraints",
                 "Debug",
                 "FetchAll",
                 "FetchRows",
                 "FieldDefs",
                 "Filter",
                 "Filtered",
                 "FilterOptions",
                 "IndexFieldNames",
                 "KeyFields",
                 "LocalUpdate",
                 "MasterFields",
                 "MasterSource",
                 "Options",
                 "ReadOnly",
                 "RefreshOptions",
                 "Session",
                 "UniDirectional",
                 "UpdateObject",
                 "UpdatingTable",
                 "AfterCancel",
                 "AfterClose",
                 "AfterDelete",
                 "AfterEdit",
                 "AfterExecute",
                 "AfterInsert",
                 "AfterOpen",
                 "AfterPost",
                 "AfterRefresh",
                 "AfterScroll",
                 "AfterUpdateExecute",
                 "BeforeCancel",
                 "BeforeClose",
                 "BeforeDelete",
                 "BeforeEdit",
                 "BeforeExecute",
                 "BeforeInsert",
                 "BeforeOpen",
                 "BeforePost",
                 "BeforeRefresh",
                 "BeforeScroll",
                 "BeforeUpdateExecute",
                 "OnCalcFields",
                 "OnDeleteError",
                 "OnEditError",
                 "OnFilterRecord",
                 "OnNewRecord",
                 "OnPostError",
                 "OnUpdateError",
                 "OnUpdateRecord"});
  return names;
}

// TTarnSession returns early with its own list; every other name, an unknown class included,
// starts from the dataset list and, if no test below matches it, gets that list unchanged.
Names Published(const std::string& name) {
  if (name == "TTarnSession") {
    Names names = kComponent;
    Append(names, {"AutoCommit",     "ConnectPrompt",    "Connected",        "ConnectString", "Direct",
                   "HomeName",       "LoginPrompt",      "Options",          "Password",      "Pooling",
                   "PoolingOptions", "Server",           "Username",         "AfterConnect",  "AfterDisconnect",
                   "BeforeConnect",  "BeforeDisconnect", "OnConnectionLost", "OnError",       "OnLogin"});
    return names;
  }
  // Each class name matches at most one of the tests below, so only that class's own names are
  // appended.
  Names names = DataSetProperties();
  // The datasets with parameters stream them as ParamData, each with its type and kind.
  if (name == "TTarnQuery")
    Append(names, {"Params", "ParamData", "ParamCheck", "SQL", "SQLDelete", "SQLInsert", "SQLLock", "SQLRefresh",
                   "SQLUpdate", "ReturnParams"});
  if (name == "TTarnTable") Append(names, {"TableName", "OrderFields", "FilterSQL"});
  if (name == "TTarnStoredProc") Append(names, {"Params", "ParamData", "StoredProcName", "Overload", "SQL"});
  if (name == "TTarnNestedTable") Append(names, {"DataSetField", "TableName"});
  // TTarnUpdateSQL is no dataset: it throws away the dataset list built above and starts again
  // from Name and Tag.
  if (name == "TTarnUpdateSQL") {
    names = kComponent;
    Append(names, {"DataSet", "DeleteSQL", "InsertSQL", "LockSQL", "ModifySQL", "RefreshSQL", "DeleteObject",
                   "InsertObject", "LockObject", "ModifyObject", "RefreshObject"});
  }
  return names;
}

}  // namespace

// The names are computed afresh on every call and handed to the registry together with the class
// name.
void RegisterComponentClass(const char* class_name) { rtl::RegisterClass(class_name, Published(class_name)); }

void RegisterComponentClasses() {
  // Every class goes through the same single-class path, so these lists equal those
  // RegisterComponentClass gives one at a time.
  for (const char* name :
       {"TTarnSession", "TTarnQuery", "TTarnTable", "TTarnStoredProc", "TTarnUpdateSQL", "TTarnNestedTable"}) {
    RegisterComponentClass(name);
  }
}

}  // namespace tarnkit
