object MainForm: TMainForm
  Left = 200
  Top = 120
  Caption = 'Inventory'
  ClientHeight = 400
  ClientWidth = 600
  object StockGrid: TDBGrid
    Left = 8
    Top = 8
    Width = 584
    Height = 344
    DataSource = StockSource
  end
  object RefreshButton: TButton
    Left = 8
    Top = 360
    Width = 75
    Height = 25
    Caption = '&Refresh'
    OnClick = RefreshButtonClick
  end
  object StockQuery: TQuery
    DatabaseName = 'STOCKDB'
    SQL.Strings = (
      'SELECT * FROM stock')
    Left = 120
    Top = 360
  end
  object StockSource: TDataSource
    DataSet = StockQuery
    Left = 160
    Top = 360
  end
end
