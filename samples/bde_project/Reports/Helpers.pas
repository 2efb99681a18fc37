unit Helpers;

interface

uses
  DBTables, DBAccess, Tarn, TarnSmart, MemDS, TarnError;

{ Migrated before: the Tarnkit units are already behind DBTables. }
function DescribeError(E: ETarnError): string;

implementation

function DescribeError(E: ETarnError): string;
begin
  Result := E.Message;
end;

end.
