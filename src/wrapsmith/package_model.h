#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "wrapsmith/field_types.h"
#include "wrapsmith/generated_names.h"

namespace wrapsmith {

class TWrapperContext;
class TParameters;
class TWrappedPackages;
class TWrappedProcedures;

// An ordered collection that owns its items; the items are never moved, so the
// references handed out stay valid until the item is removed.
template <class Item>
class TOwnedCollection {
 public:
  std::size_t Count() const { return items_.size(); }
  Item& operator[](std::size_t i) { return *items_[i]; }
  const Item& operator[](std::size_t i) const { return *items_[i]; }
  void Clear() { items_.clear(); }

  class Iterator {
   public:
    using Inner = typename std::vector<std::unique_ptr<Item>>::const_iterator;
    using iterator_category = std::forward_iterator_tag;
    using value_type = Item;
    using difference_type = std::ptrdiff_t;
    using pointer = Item*;
    using reference = Item&;

    Iterator() = default;
    explicit Iterator(Inner it) : it_(it) {}
    Item& operator*() const { return **it_; }
    Item* operator->() const { return it_->get(); }
    Iterator& operator++() { return ++it_, *this; }
    Iterator operator++(int) {
      Iterator old = *this;
      ++it_;
      return old;
    }
    bool operator==(const Iterator& other) const { return it_ == other.it_; }

   private:
    Inner it_;
  };
  Iterator begin() const { return Iterator(items_.begin()); }
  Iterator end() const { return Iterator(items_.end()); }

 protected:
  Item& Append(std::unique_ptr<Item> item) { return *items_.emplace_back(std::move(item)); }

 private:
  std::vector<std::unique_ptr<Item>> items_;
};

class TPlSqlTypeDef;

// One argument of a subprogram or one member of a record or table type.
class TParameter {
 public:
  explicit TParameter(TParameters* collection) : Collection(collection) {}

  TParameters* Collection;  // not owned
  std::string DelphiType;
  TPlSqlTypeDef* TypeDef = nullptr;  // not owned
  FieldTypeCode FieldType = 0;
  std::string Name;
  std::string AccessorName;
  std::string ArgumentName;
  ParamTypeCode ParamType = pt::Unknown;
  bool National = false;
  int Precision = 0;
  int Scale = 0;
  int Size = 0;
  std::string OracleTypeName;

  // Sets the field type and, unless this is a record, the Delphi type and accessor.
  void SetFieldType(FieldTypeCode code);
  std::string DelphiTypeName() const;
  bool IsRecord() const;
  bool IsTable() const;
  // The single member of a table type's definition.
  TParameter& TableElementParam() const;
};

class TParameters : public TOwnedCollection<TParameter> {
 public:
  TParameters(const TWrapperContext* context, bool for_procedure, bool table_element = false);

  bool ForProcedure;
  const TWrapperContext* Context;  // not owned
  bool TableElement;
  TUsedNames UsedNames{&ParameterScopeNames()};

  TParameter& Add() { return Append(std::make_unique<TParameter>(this)); }
  // Names every parameter afresh in this scope.
  void UpdateNames();
};

// How deeply record and table types may nest, the outermost type counting as one level.
// The reader refuses deeper types, so the writers that recurse over members stay within
// the stack.
constexpr int kMaxTypeNesting = 1000;

// A PL/SQL RECORD (Kind 2) or PL/SQL TABLE (Kind 1) type, shared by every argument of it.
class TPlSqlTypeDef {
 public:
  static constexpr std::uint8_t kTable = 1;
  static constexpr std::uint8_t kRecord = 2;

  // `packages` is the model whose class names the type's class name joins.
  TPlSqlTypeDef(std::uint8_t kind, TWrappedPackages* packages);

  bool Generated = false;
  bool NeedsSvcCtx = false;
  int NestingDepth = 1;  // levels from this type down to its innermost member type
  std::uint8_t Kind;
  std::string Name;
  TWrappedPackages* Packages;  // not owned
  std::string ClassName;
  TParameters Parameters;

  // Stores the dictionary name and gives the type its class identifier.
  void AssignName(std::string name);
};

class TWrappedProcedure {
 public:
  explicit TWrappedProcedure(TWrappedProcedures* collection);

  TWrappedProcedures* Collection;  // not owned
  std::string LoopVarName;
  int OverloadNo = 0;
  std::string MethodName;
  std::string ProcName;
  TParameters Parameters;

  // Set when an overload was given a numbered name of its own (GetEmp2).
  bool Numbered = false;

  // The loop counter of PL/SQL TABLE code, named on first use in the argument scope.
  const std::string& LoopVariableName();
  // Whether the method is one of a group of overloaded methods that share its name.
  bool SharesName() const;
  // Gives an overload the numbered name it has with overloads off, recorded in the class.
  void TakeNumberedName();
};

class TWrappedPackage;

class TWrappedProcedures : public TOwnedCollection<TWrappedProcedure> {
 public:
  explicit TWrappedProcedures(TWrappedPackage* package);

  TUsedNames MethodNames{&MethodScopeNames()};
  const TWrapperContext* Context;  // not owned
  TWrappedPackage* Package;        // not owned: the owner

  TWrappedProcedure& Add() { return Append(std::make_unique<TWrappedProcedure>(this)); }
  void UpdateNames();

 private:
  void SeparateOverloadGroups();
};

class TWrappedPackage {
 public:
  explicit TWrappedPackage(TWrappedPackages* collection);

  TWrappedPackages* Collection;  // not owned
  std::string Name;
  std::string ClassName;
  TWrappedProcedures Procedures;
};

// The packages of one run: the model's root, and the scope of the unit's class names.
class TWrappedPackages : public TOwnedCollection<TWrappedPackage> {
 public:
  explicit TWrappedPackages(const TWrapperContext* context);

  TUsedNames ClassNames;
  const TWrapperContext* Context;  // not owned
  int ClassCount = 0;

  TWrappedPackage& Add() { return Append(std::make_unique<TWrappedPackage>(this)); }
  void UpdateNames();
  // A class identifier for `name`, with the object prefix, that neither another class
  // of the unit nor a registered class has; recorded in ClassNames.
  std::string GetClassIdentifier(std::string_view name);
};

}  // namespace wrapsmith
