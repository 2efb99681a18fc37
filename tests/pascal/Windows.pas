{ Stand-in for the Windows unit named by generated wrapper units: nothing they use. }
unit Windows;

interface

implementation

end.
