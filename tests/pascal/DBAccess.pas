{ Stand-in for the DBAccess unit: generated units only name it. }
unit DBAccess;

interface

implementation

end.
