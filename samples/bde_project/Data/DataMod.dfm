object InventoryData: TInventoryData
  OnCreate = InventoryDataCreate
  Height = 200
  Width = 300
  object StockDatabase: TDatabase
    AliasName = 'STOCK'
    DatabaseName = 'STOCKDB'
    LoginPrompt = False
    Params.Strings = (
      'USER NAME=scott'
      'PASSWORD=tiger')
    SessionName = 'Default'
    Left = 24
    Top = 16
  end
  object ItemsTable: TTable
    DatabaseName = 'STOCKDB'
    TableName = 'ITEMS'
    Left = 96
    Top = 16
  end
  object ReorderProc: TStoredProc
    DatabaseName = 'STOCKDB'
    StoredProcName = 'REORDER'
    Left = 168
    Top = 16
  end
  object ItemsUpdate: TUpdateSQL
    ModifySQL.Strings = (
      'UPDATE items SET qty = :qty WHERE id = :old_id')
    Left = 232
    Top = 16
  end
end
