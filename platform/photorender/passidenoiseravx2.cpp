// The denoiser's steps 8 pixels at a time, built for AVX2 (see
// CMakeLists.txt); only called where the processor has it.
#include "passidenoiser.h"

namespace photorender {

ProcedureDenoiser procedureDenoiserAvx2()
{
    return {&PassiDenoiser<8>::varianza, &PassiDenoiser<8>::filtra};
}

} // namespace photorender
