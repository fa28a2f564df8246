#pragma once

class CTipoHatchRecFill;

// The built-in scalable hatch patterns: each sets name, angle, scale, origin
// and every pattern line of a fresh hatch-pattern fill.
void CampituraAnsi31(CTipoHatchRecFill* fill);
void CampituraAnsi32(CTipoHatchRecFill* fill);
void CampituraAnsi33(CTipoHatchRecFill* fill);
void CampituraAnsi34(CTipoHatchRecFill* fill);
void CampituraAnsi35(CTipoHatchRecFill* fill);
void CampituraAnsi36(CTipoHatchRecFill* fill);
void CampituraAnsi37(CTipoHatchRecFill* fill);
void CampituraAnsi38(CTipoHatchRecFill* fill);
void CampituraAnsiANGLE(CTipoHatchRecFill* fill);
void CampituraAnsiAR_B816(CTipoHatchRecFill* fill);
void CampituraAnsiAR_B816C(CTipoHatchRecFill* fill);
