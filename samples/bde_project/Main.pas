unit Main;

{ The main window: lists the stock through a TQuery on the TDatabase of the data module. }

interface

uses
  Windows, Messages, SysUtils, Classes, Graphics, Controls, Forms, Dialogs,
  Db, DBTables, Grids, DBGrids, StdCtrls;

type
  TMainForm = class(TForm)
    StockQuery: TQuery;
    StockSource: TDataSource;
    StockGrid: TDBGrid;
    RefreshButton: TButton;
    procedure RefreshButtonClick(Sender: TObject);
  private
    function OpenStock(Query: TQuery): Boolean;
  end;

var
  MainForm: TMainForm;

implementation

{$R *.dfm}

uses
  DataMod;

function TMainForm.OpenStock(Query: TQuery): Boolean;
begin
  Result := False;
  try
    Query.Close;
    Query.SQL.Text := 'SELECT * FROM stock WHERE name <> ''TQuery''';
    Query.Open;
    Result := True;
  except
    on E: EDBEngineError do
      MessageDlg('Database error: ' + E.Message, mtError, [mbOK], 0);
  end;
end;

procedure TMainForm.RefreshButtonClick(Sender: TObject);
begin
  (* keep the old TDatabase connection open while refreshing *)
  if not InventoryData.StockDatabase.Connected then
    InventoryData.StockDatabase.Open;
  OpenStock(StockQuery); // refresh the TQuery
end;

end.
