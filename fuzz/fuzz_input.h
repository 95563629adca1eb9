// Reading a fuzzer's bytes as fixed little-endian fields, in order; a field
// past the end of the input reads as zero, so every input is a full case
// and a seed is written with plain struct packing.
#ifndef TENSILO_FUZZ_FUZZ_INPUT_H
#define TENSILO_FUZZ_FUZZ_INPUT_H

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : m_data(data), m_size(size), m_pos(0) {}

    uint32_t UInt32() { uint32_t v = 0; Read(&v, sizeof v); return v; }
    int32_t Int32() { return static_cast<int32_t>(UInt32()); }
    double Double() { double v = 0; Read(&v, sizeof v); return v; }
    size_t Remaining() const { return m_size - m_pos; }
    const uint8_t* Rest() const { return m_data + m_pos; }

private:
    void Read(void* p, size_t n)
    {
        const size_t avail = Remaining() < n ? Remaining() : n;
        memcpy(p, m_data + m_pos, avail);
        m_pos += avail;
    }

    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos;
};

// A broken invariant is a crash, so that libFuzzer keeps the input.
#define FUZZ_CHECK(cond)                                                        \
    do {                                                                        \
        if (!(cond)) {                                                          \
            fprintf(stderr, "%s:%d: invariant failed: %s\n", __FILE__, __LINE__, #cond); \
            abort();                                                            \
        }                                                                       \
    } while (0)

#endif
