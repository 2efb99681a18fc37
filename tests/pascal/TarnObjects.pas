{ Stand-in for the Tarnkit unit TarnObjects: object, collection and reference values. }
unit TarnObjects;

interface

uses
  TarnClasses;

type
  TTarnObject = class(TTarnSharedObject);
  TTarnXML = class(TTarnObject);
  TTarnRef = class(TTarnSharedObject);
  TTarnArray = class(TTarnObject);
  TTarnNestTable = class(TTarnArray);

implementation

end.
