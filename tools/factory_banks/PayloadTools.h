#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/** Bytes of one object payload, exactly as the bank file holds them. */
using Bytes = std::vector<uint8_t>;

/** Payloads of one factory bank by object id. Ids left out, and ids mapped to an empty payload, are
    written as empty slots. */
using PayloadMap = std::map<int, Bytes>;

namespace payload
{
    /** Names are 20 bytes, space-padded; characters outside printable ASCII become spaces. */
    constexpr int nameLength = 20;

    /** The 20 name bytes of a text. */
    Bytes nameField (const std::string& name);

    /** A payload of size bytes, zero-filled, that starts with the name. */
    Bytes namedPayload (const std::string& name, size_t size);

    /** Big-endian writers; positions must lie inside the payload. */
    void put8 (Bytes& bytes, size_t position, int value);
    void put16 (Bytes& bytes, size_t position, int value);
    void put32 (Bytes& bytes, size_t position, uint32_t value);

    /** A well-mixed deterministic number from two inputs, for varied but repeatable values. */
    uint32_t mix (uint32_t a, uint32_t b = 0);

    /** A name from two word lists: every pair once (first words vary fastest), then again with a
        number behind it. Never longer than 20 characters. */
    std::string pairName (const std::vector<std::string>& first, const std::vector<std::string>& second, int index);
}
