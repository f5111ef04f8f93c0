/*
 * Small building blocks for payload bytes, varied numbers and names. The wider writers go through
 * put8, whose checked access throws when a position lies outside the payload, so a payload must
 * have its size before fields are written.
 */
#include "PayloadTools.h"

#include <stdexcept>

namespace payload
{
    Bytes nameField (const std::string& name)
    {
        Bytes bytes ((size_t) nameLength, (uint8_t) ' ');
        for (size_t i = 0; i < name.size() && i < bytes.size(); ++i)
        {
            const auto c = (uint8_t) name[i];
            bytes[i] = c >= 32 && c < 127 ? c : (uint8_t) ' ';
        }
        return bytes;
    }

    Bytes namedPayload (const std::string& name, size_t size)
    {
        auto bytes = nameField (name);
        // A size below 20 still gives the full name field; the payload is not cut into the name.
        bytes.resize (size < bytes.size() ? bytes.size() : size, 0);
        return bytes;
    }

    void put8 (Bytes& bytes, size_t position, int value)
    {
        bytes.at (position) = (uint8_t) (value & 0xff);
    }

    void put16 (Bytes& bytes, size_t position, int value)
    {
        // High byte first: 0x0102 is stored as 01 02. Negative values end up in two's complement.
        put8 (bytes, position, (value >> 8) & 0xff);
        put8 (bytes, position + 1, value & 0xff);
    }

    void put32 (Bytes& bytes, size_t position, uint32_t value)
    {
        for (size_t i = 0; i < 4; ++i)
            put8 (bytes, position + i, (int) ((value >> (8 * (3 - i))) & 0xff));
    }

    uint32_t mix (uint32_t a, uint32_t b)
    {
        // Unsigned arithmetic wraps by definition, so the result is the same on every platform.
        uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u + (a << 6) + (a >> 2));
        h ^= h >> 16;
        h *= 0x85EBCA6Bu;
        h ^= h >> 13;
        h *= 0xC2B2AE35u;
        h ^= h >> 16;
        return h;
    }

    std::string pairName (const std::vector<std::string>& first, const std::vector<std::string>& second, int index)
    {
        if (first.empty() || second.empty() || index < 0)
            throw std::invalid_argument ("pairName needs words and an index from 0");

        const auto pairs = (int) (first.size() * second.size());
        // With 8 first and 4 second words, index 9 takes first word 1 and second word 1. Index 32
        // wraps to pair 0 and gets the number 2.
        const auto pair = index % pairs;
        auto name = first[(size_t) (pair % (int) first.size())] + " " + second[(size_t) (pair / (int) first.size())];
        if (index >= pairs)
        {
            const auto number = " " + std::to_string (index / pairs + 1);
            // The words are shortened, not the number, so repeated names stay distinguishable
            // within 20 characters.
            name = name.substr (0, (size_t) nameLength - number.size()) + number;
        }
        return name.substr (0, (size_t) nameLength);
    }
}
