{ Stand-in for the Tarnkit unit TarnPackage: the base classes of generated wrappers,
  with the members that generated code calls. }
unit TarnPackage;

interface

uses
  Classes, DB, FMTBcd, TarnCall, TarnClasses, TarnObjects;

type
  TTarnParam = class
  private
    function GetString(Index: Integer): string;
    procedure SetString(Index: Integer; const Value: string);
    function GetWideString(Index: Integer): WideString;
    procedure SetWideString(Index: Integer; const Value: WideString);
    function GetInteger(Index: Integer): Integer;
    procedure SetInteger(Index: Integer; Value: Integer);
    function GetFloat(Index: Integer): Double;
    procedure SetFloat(Index: Integer; Value: Double);
    function GetDateTime(Index: Integer): TDateTime;
    procedure SetDateTime(Index: Integer; Value: TDateTime);
    function GetInterval(Index: Integer): TTarnInterval;
    procedure SetInterval(Index: Integer; Value: TTarnInterval);
    function GetTimeStamp(Index: Integer): TTarnTimeStamp;
    procedure SetTimeStamp(Index: Integer; Value: TTarnTimeStamp);
    function GetVariant(Index: Integer): Variant;
    procedure SetVariant(Index: Integer; const Value: Variant);
  public
    AsString: string;
    AsWideString: WideString;
    AsInteger: Integer;
    AsBoolean: Boolean;
    AsCurrency: Currency;
    AsFloat: Double;
    AsDateTime: TDateTime;
    AsBCD: TBcd;
    AsNumber: TTarnNumber;
    AsTimeStamp: TTarnTimeStamp;
    AsInterval: TTarnInterval;
    AsTarnBlob: TTarnLob;
    AsTarnClob: TTarnLob;
    AsBFile: TTarnFile;
    AsArray: TTarnArray;
    AsObject: TTarnObject;
    AsXML: TTarnXML;
    AsRef: TTarnRef;
    AsTable: TTarnNestTable;
    AsCursor: TTarnCursor;
    Value: Variant;
    Size: Integer;
    Table: Boolean;
    Length: Integer;
    property ItemAsString[Index: Integer]: string read GetString write SetString;
    property ItemAsWideString[Index: Integer]: WideString read GetWideString write SetWideString;
    property ItemAsInteger[Index: Integer]: Integer read GetInteger write SetInteger;
    property ItemAsFloat[Index: Integer]: Double read GetFloat write SetFloat;
    property ItemAsDateTime[Index: Integer]: TDateTime read GetDateTime write SetDateTime;
    property ItemAsInterval[Index: Integer]: TTarnInterval read GetInterval write SetInterval;
    property ItemAsTimeStamp[Index: Integer]: TTarnTimeStamp read GetTimeStamp write SetTimeStamp;
    property ItemValue[Index: Integer]: Variant read GetVariant write SetVariant;
  end;

  TPlSqlRecordList = class(TList);

  TCustomPlSqlRecord = class
  private
    FOCISvcCtx: pOCISvcCtx;
    FParentRecordList: TPlSqlRecordList;
  protected
    procedure SetOCISvcCtx(const Value: pOCISvcCtx); virtual;
    procedure KeepReferences(OldValue, NewValue: TObject);
  public
    constructor Create;
    procedure Assign(Source: TCustomPlSqlRecord); virtual;
    property OCISvcCtx: pOCISvcCtx read FOCISvcCtx write SetOCISvcCtx;
    property ParentRecordList: TPlSqlRecordList read FParentRecordList write FParentRecordList;
  end;

  TCustomTarnPackage = class(TComponent)
  private
    FPackageName: string;
    FOCISvcCtx: pOCISvcCtx;
    FPlSqlRecordList: TPlSqlRecordList;
  protected
    procedure BeginExecPLSQL;
    procedure EndExecPLSQL;
    function AddParam(const Name: string; FieldType: TFieldType; ParamType: TParamType = ptUnknown): TTarnParam;
    procedure ExecProc(const Name: string);
    procedure BeginRecordParam(const Name, TypeName: string; ParamType: TParamType = ptUnknown);
    procedure EndRecordParam;
    property OCISvcCtx: pOCISvcCtx read FOCISvcCtx;
    property PlSqlRecordList: TPlSqlRecordList read FPlSqlRecordList;
  public
    property PackageName: string read FPackageName write FPackageName;
  end;

implementation

function TTarnParam.GetString(Index: Integer): string; begin Result := ''; end;
procedure TTarnParam.SetString(Index: Integer; const Value: string); begin end;
function TTarnParam.GetWideString(Index: Integer): WideString; begin Result := ''; end;
procedure TTarnParam.SetWideString(Index: Integer; const Value: WideString); begin end;
function TTarnParam.GetInteger(Index: Integer): Integer; begin Result := 0; end;
procedure TTarnParam.SetInteger(Index: Integer; Value: Integer); begin end;
function TTarnParam.GetFloat(Index: Integer): Double; begin Result := 0; end;
procedure TTarnParam.SetFloat(Index: Integer; Value: Double); begin end;
function TTarnParam.GetDateTime(Index: Integer): TDateTime; begin Result := 0; end;
procedure TTarnParam.SetDateTime(Index: Integer; Value: TDateTime); begin end;
function TTarnParam.GetInterval(Index: Integer): TTarnInterval; begin Result := nil; end;
procedure TTarnParam.SetInterval(Index: Integer; Value: TTarnInterval); begin end;
function TTarnParam.GetTimeStamp(Index: Integer): TTarnTimeStamp; begin Result := nil; end;
procedure TTarnParam.SetTimeStamp(Index: Integer; Value: TTarnTimeStamp); begin end;
function TTarnParam.GetVariant(Index: Integer): Variant; begin Result := 0; end;
procedure TTarnParam.SetVariant(Index: Integer; const Value: Variant); begin end;

constructor TCustomPlSqlRecord.Create; begin end;
procedure TCustomPlSqlRecord.SetOCISvcCtx(const Value: pOCISvcCtx); begin FOCISvcCtx := Value; end;
procedure TCustomPlSqlRecord.KeepReferences(OldValue, NewValue: TObject); begin end;
procedure TCustomPlSqlRecord.Assign(Source: TCustomPlSqlRecord); begin end;

procedure TCustomTarnPackage.BeginExecPLSQL; begin end;
procedure TCustomTarnPackage.EndExecPLSQL; begin end;
function TCustomTarnPackage.AddParam(const Name: string; FieldType: TFieldType; ParamType: TParamType): TTarnParam;
begin
  Result := TTarnParam.Create;
end;
procedure TCustomTarnPackage.ExecProc(const Name: string); begin end;
procedure TCustomTarnPackage.BeginRecordParam(const Name, TypeName: string; ParamType: TParamType); begin end;
procedure TCustomTarnPackage.EndRecordParam; begin end;

end.
