// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// The first page of an Access/Jet file names its format: four magic bytes,
// "Standard Jet DB" or "Standard ACE DB", and at 0x14 the version (0 Jet 3
// with 2 KB pages, 1 Jet 4 and 2 and above ACE, with 4 KB pages). Both the
// program (to tell a Jet source from an SQLite one) and the Jet reader (to
// refuse a file before libmdb sees it) look here. No Qt: the reader links
// none.
namespace JetHeader {

inline constexpr std::size_t BytesNeeded = 0x18;

enum Version { NotJet = -1, Jet3 = 0, Jet4 = 1 };

// The version in the header (Jet3, Jet4 or an ACE number above), or NotJet
// when bytes do not begin a Jet file.
inline int version(const unsigned char* bytes, std::size_t size)
{
    if (size < BytesNeeded)
        return NotJet;
    static const unsigned char magic[4] = {0x00, 0x01, 0x00, 0x00};
    if (std::memcmp(bytes, magic, 4) != 0)
        return NotJet;
    if (std::memcmp(bytes + 4, "Standard Jet DB", 16) != 0 &&
        std::memcmp(bytes + 4, "Standard ACE DB", 16) != 0)
        return NotJet;
    const std::uint32_t number = std::uint32_t(bytes[0x14]) | std::uint32_t(bytes[0x15]) << 8 |
                                 std::uint32_t(bytes[0x16]) << 16 |
                                 std::uint32_t(bytes[0x17]) << 24;
    return number > 0xff ? NotJet : int(number);
}

// Bytes per page of a file of that version.
inline std::size_t pageSize(int version)
{
    return version == Jet3 ? 2048 : 4096;
}

} // namespace JetHeader
