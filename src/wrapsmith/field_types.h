#pragma once

#include <cstdint>
#include <string>

namespace wrapsmith {

// Field-type codes: the database library's TFieldType ordinals below 100, the Tarnkit
// field types from 100.
using FieldTypeCode = std::uint8_t;

namespace ft {
constexpr FieldTypeCode Unknown = 0, String = 1, Smallint = 2, Integer = 3, Word = 4, Boolean = 5, Float = 6,
                        Currency = 7, BCD = 8, Date = 9, Time = 10, DateTime = 11, Bytes = 12, VarBytes = 13, Blob = 15,
                        Memo = 16, Cursor = 22, FixedChar = 23, WideString = 24, Largeint = 25, ADT = 26, Array = 27,
                        Reference = 28, DataSet = 29, OraBlob = 30, OraClob = 31, TimeStamp = 36, FixedWideChar = 38,
                        WideMemo = 39;
constexpr FieldTypeCode BFile = 100, Label = 101, TarnTimeStamp = 102, IntervalYM = 103, IntervalDS = 104,
                        TimeStampTZ = 105, TimeStampLTZ = 106, Number = 107, XML = 108;
}  // namespace ft

// The enumerator name written into generated code ("ftString", "ftNumber").
std::string FieldTypeName(FieldTypeCode code);

// Parameter directions, as TParamType ordinals.
using ParamTypeCode = std::uint8_t;
namespace pt {
constexpr ParamTypeCode Unknown = 0, Input = 1, Output = 2, InputOutput = 3, Result = 4;
}

// The enumerator name written into generated code ("ptInput").
std::string ParamTypeName(ParamTypeCode code);

}  // namespace wrapsmith
