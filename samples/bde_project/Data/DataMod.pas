unit DataMod;

interface

uses
  SysUtils, Classes, DB, dbtables;

type
  TInventoryData = class(TDataModule)
    StockDatabase: TDatabase;
    ItemsTable: TTable;
    ReorderProc: TStoredProc;
    ItemsUpdate: TUpdateSQL;
    procedure InventoryDataCreate(Sender: TObject);
  private
    FAudit: DBTables.TQuery;
  public
    procedure Reorder(ItemId: Integer);
  end;

var
  InventoryData: TInventoryData;

implementation

{$R DataMod.dfm}

procedure TInventoryData.InventoryDataCreate(Sender: TObject);
begin
  FAudit := DBTables.TQuery.Create(Self);
  FAudit.DatabaseName := StockDatabase.DatabaseName;
end;

procedure TInventoryData.Reorder(ItemId: Integer);
begin
  ReorderProc.ParamByName('ITEM_ID').AsInteger := ItemId;
  ReorderProc.ExecProc;
end;

end.
