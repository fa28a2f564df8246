#pragma once

// The limits a helper process puts on itself before it reads outside data:
// secondi of processor time and byte of data memory, each when above 0.
// Past its time the helper ends on SIGXCPU.
// Limits may go down at any time, and up only to where they were first set.
// Under the address sanitizer, whose shadow memory would pass any limit,
// memory is not limited.
void limitaProcesso(long secondi, double byte);
