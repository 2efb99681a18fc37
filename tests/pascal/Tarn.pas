{ Stand-in for the Tarnkit unit Tarn: the Tarnkit field types (ftTimeStamp, 102, is
  left out so that the database library's ftTimeStamp stays visible), the data types
  of timestamps and intervals, and the data set that receives a cursor. }
unit Tarn;

interface

uses
  Classes, DB, TarnClasses;

const
  ftBFile = TFieldType(100);
  ftLabel = TFieldType(101);
  ftIntervalYM = TFieldType(103);
  ftIntervalDS = TFieldType(104);
  ftTimeStampTZ = TFieldType(105);
  ftTimeStampLTZ = TFieldType(106);
  ftNumber = TFieldType(107);
  ftXML = TFieldType(108);

type
  TTarnDataSet = class(TComponent)
  private
    FCursor: TTarnCursor;
  public
    property Cursor: TTarnCursor read FCursor write FCursor;
  end;

implementation

end.
