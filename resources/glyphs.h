// The glyphs of the close and help buttons on a plane of 18 x 18.
// Written by tools/gen_glyphs.py; do not edit.
#pragma once

#include "pictures/vector_art.h"

namespace vantrel {

inline constexpr float CloseGlyphPoints[] = {
    8.5f, 3.5f, 16.5f, 3.5f, 16.5f, 14.5f, 8.5f, 14.5f, 8.5f, 3.5f,
    16.5f, 3.5f, 16.5f, 14.5f, 8.5f, 14.5f, 9.f, 13.f, 16.f, 13.f,
    16.f, 14.f, 9.f, 14.f, 2.5f, 0.5f, 8.5f, 3.5f, 8.5f, 14.5f,
    2.5f, 17.5f, 2.5f, 0.5f, 8.5f, 3.5f, 8.5f, 14.5f, 2.5f, 17.5f,
    3.5f, 1.5f, 3.5f, 16.5f, 4.f, 8.f, 6.f, 8.f, 6.f, 9.f,
    4.f, 9.f,
};
inline constexpr ArtShape CloseGlyphShapes[] = {
    {ArtRole::Fixed, false, 0xffffffff, -1, 0.f, false, ArtCap::Round, "MLLLZ", {CloseGlyphPoints + 0, 8}},
    {ArtRole::Fixed, true, 0xff000000, -1, 1.f, false, ArtCap::Flat, "MLLLZ", {CloseGlyphPoints + 8, 8}},
    {ArtRole::Fixed, false, 0xffc0c0c0, -1, 0.f, false, ArtCap::Round, "MLLLZ", {CloseGlyphPoints + 16, 8}},
    {ArtRole::Fixed, false, 0xff008080, -1, 0.f, false, ArtCap::Round, "MLLLZ", {CloseGlyphPoints + 24, 8}},
    {ArtRole::Fixed, true, 0xff000000, -1, 1.f, false, ArtCap::Round, "MLLLZ", {CloseGlyphPoints + 32, 8}},
    {ArtRole::Fixed, true, 0xff00ffff, -1, 1.f, false, ArtCap::Flat, "ML", {CloseGlyphPoints + 40, 4}},
    {ArtRole::Fixed, false, 0xffffff00, -1, 0.f, false, ArtCap::Round, "MLLLZ", {CloseGlyphPoints + 44, 8}},
};
inline constexpr Art CloseGlyph{18.f, 18.f, CloseGlyphShapes, {}};

inline constexpr float HelpGlyphPoints[] = {
    5.2f, 5.6f, 5.2f, 2.6f, 7.2f, 1.5f, 9.f, 1.5f, 11.4f, 1.5f,
    13.4f, 2.9f, 13.4f, 5.4f, 13.4f, 7.8f, 11.2f, 8.6f, 10.f, 10.2f,
    9.4f, 11.f, 9.4f, 11.8f, 9.4f, 13.2f, 5.2f, 5.6f, 5.2f, 2.6f,
    7.2f, 1.5f, 9.f, 1.5f, 11.4f, 1.5f, 13.4f, 2.9f, 13.4f, 5.4f,
    13.4f, 7.8f, 11.2f, 8.6f, 10.f, 10.2f, 9.4f, 11.f, 9.4f, 11.8f,
    9.4f, 13.2f, 6.9f, 4.4f, 7.4f, 3.f, 8.4f, 2.7f, 9.4f, 2.7f,
    11.3f, 16.f, 11.3f, 17.049f, 10.449f, 17.9f, 9.4f, 17.9f, 8.351f, 17.9f,
    7.5f, 17.049f, 7.5f, 16.f, 7.5f, 14.951f, 8.351f, 14.1f, 9.4f, 14.1f,
    10.449f, 14.1f, 11.3f, 14.951f, 11.3f, 16.f, 10.5f, 16.f, 10.5f, 16.608f,
    10.008f, 17.1f, 9.4f, 17.1f, 8.792f, 17.1f, 8.3f, 16.608f, 8.3f, 16.f,
    8.3f, 15.392f, 8.792f, 14.9f, 9.4f, 14.9f, 10.008f, 14.9f, 10.5f, 15.392f,
    10.5f, 16.f,
};
inline constexpr ArtShape HelpGlyphShapes[] = {
    {ArtRole::Fixed, true, 0xff000080, -1, 3.6f, false, ArtCap::Round, "MCCCC", {HelpGlyphPoints + 0, 26}},
    {ArtRole::Fixed, true, 0xff0000ff, -1, 2.f, false, ArtCap::Round, "MCCCC", {HelpGlyphPoints + 26, 26}},
    {ArtRole::Fixed, true, 0xff00ffff, -1, 0.9f, false, ArtCap::Round, "MC", {HelpGlyphPoints + 52, 8}},
    {ArtRole::Fixed, false, 0xff000080, -1, 0.f, false, ArtCap::Round, "MCCCCZ", {HelpGlyphPoints + 60, 26}},
    {ArtRole::Fixed, false, 0xff0000ff, -1, 0.f, false, ArtCap::Round, "MCCCCZ", {HelpGlyphPoints + 86, 26}},
};
inline constexpr Art HelpGlyph{18.f, 18.f, HelpGlyphShapes, {}};

} // namespace vantrel
