unit Reports;

{ Printing only: nothing here talks to the database. }

interface

uses
  SysUtils, Classes, Printers;

procedure PrintStockReport(Lines: TStrings);

implementation

procedure PrintStockReport(Lines: TStrings);
var
  I: Integer;
begin
  for I := 0 to Lines.Count - 1 do
    Printer.Canvas.TextOut(10, 10 + I * 20, Lines[I]);
end;

end.
