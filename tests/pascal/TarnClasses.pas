{ Stand-in for the Tarnkit unit TarnClasses: the objects that carry LOB, timestamp,
  interval, number and cursor values. }
unit TarnClasses;

interface

uses
  TarnCall;

type
  TTarnDataType = (dtTimeStamp, dtTimeStampTZ, dtTimeStampLTZ, dtIntervalYM, dtIntervalDS);
  TLobType = (ltBlob, ltClob);

  TTarnSharedObject = class
  private
    FOCISvcCtx: pOCISvcCtx;
  public
    property OCISvcCtx: pOCISvcCtx read FOCISvcCtx write FOCISvcCtx;
  end;

  TTarnLob = class(TTarnSharedObject)
  private
    FLobType: TLobType;
  public
    constructor Create(ASvcCtx: pOCISvcCtx);
    property LobType: TLobType read FLobType write FLobType;
  end;

  TTarnFile = class(TTarnLob);

  TTarnTimeStamp = class(TTarnSharedObject)
  public
    constructor Create(ADataType: TTarnDataType);
  end;

  TTarnInterval = class(TTarnSharedObject)
  public
    constructor Create(ADataType: TTarnDataType);
  end;

  TTarnNumber = class(TTarnSharedObject);
  TTarnCursor = class(TTarnSharedObject);

implementation

constructor TTarnLob.Create(ASvcCtx: pOCISvcCtx);
begin
  OCISvcCtx := ASvcCtx;
end;

constructor TTarnTimeStamp.Create(ADataType: TTarnDataType);
begin
end;

constructor TTarnInterval.Create(ADataType: TTarnDataType);
begin
end;

end.
