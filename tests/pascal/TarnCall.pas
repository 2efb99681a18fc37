{ Stand-in for the Tarnkit unit TarnCall: the Oracle service context. }
unit TarnCall;

interface

type
  pOCISvcCtx = Pointer;

implementation

end.
