// The denoiser's steps 16 pixels at a time, built for AVX-512 (see
// CMakeLists.txt); only called where the processor has it.
#include "passidenoiser.h"

namespace photorender {

ProcedureDenoiser procedureDenoiserAvx512()
{
    return {&PassiDenoiser<16>::varianza, &PassiDenoiser<16>::filtra};
}

} // namespace photorender
