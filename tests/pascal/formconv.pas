{ The reference converters of form data: formconv t2b|b2t INPUT OUTPUT }
program formconv;

{$mode objfpc}

uses
  Classes, SysUtils;

var
  Input, Output: TFileStream;
begin
  Input := TFileStream.Create(ParamStr(2), fmOpenRead);
  Output := TFileStream.Create(ParamStr(3), fmCreate);
  try
    if ParamStr(1) = 't2b' then
      ObjectTextToBinary(Input, Output)
    else
      ObjectBinaryToText(Input, Output);
  finally
    Output.Free;
    Input.Free;
  end;
end.
