{ Stand-in for the FMTBcd unit: the TBcd type. }
unit FMTBcd;

interface

type
  TBcd = record
    Precision: Byte;
    SignSpecialPlaces: Byte;
    Fraction: array[0..31] of Byte;
  end;

implementation

end.
