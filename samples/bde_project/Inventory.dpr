program Inventory;

uses
  Forms,
  Main in 'Main.pas' {MainForm},
  DataMod in 'Data\DataMod.pas' {InventoryData: TDataModule},
  Reports in 'Reports\Reports.pas';

{$R *.res}

begin
  Application.Initialize;
  Application.CreateForm(TInventoryData, InventoryData);
  Application.CreateForm(TMainForm, MainForm);
  Application.Run;
end.
