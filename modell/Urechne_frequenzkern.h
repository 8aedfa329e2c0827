// The processor form of the four-lane frequency kernel that the exact frequency evaluation runs on.
#pragma once

namespace zadov {

// Public routines:
//   frequenzkern_waehlen         the processor form of the frequency evaluation (for the tests that compare them)

// The exact frequency evaluation runs four frequencies at a time, in SSE2 registers or, where the processor
// has them, in AVX2 registers; both forms give the same bits. automatisch (the start value) takes the
// processor's best; a test names one form. False, leaving the choice as it was, for AVX2 on a processor
// without it.
enum class Tfrequenzkern { automatisch, sse2, avx2 };
bool frequenzkern_waehlen(Tfrequenzkern kern);

}  // namespace zadov
