#include "expiryupdater/logic/TextPieceReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace expiryupdater {
namespace {

// Each piece as text, then "|" for a line end, with "+" in front of a continuation.
std::vector<std::string> piecesOf(const std::string& text)
{
    TextPieceReader reader{std::string_view(text)};
    std::vector<std::string> pieces;
    TextPiece piece;
    while (reader.next(piece))
        pieces.push_back((piece.continuesLine ? "+" : "") + std::string(piece.text) + (piece.endsLine ? "|" : ""));
    return pieces;
}

TEST(TextPieceReader, SplitsAtCrLfAndLfOnly)
{
    EXPECT_EQ(piecesOf("a\r\nb\nc\rd"), (std::vector<std::string>{"a|", "b|", "c\rd"}));
    EXPECT_EQ(piecesOf("a\r\n\r\n"), (std::vector<std::string>{"a|", "|"}));
    EXPECT_EQ(piecesOf("a\r\r\n"), (std::vector<std::string>{"a\r|"}));
    EXPECT_EQ(piecesOf("\r\r"), (std::vector<std::string>{"\r\r"}));
    EXPECT_EQ(piecesOf("a\r"), (std::vector<std::string>{"a\r"}));
    EXPECT_EQ(piecesOf(""), std::vector<std::string>{});
}

TEST(TextPieceReader, KeepsControlCharactersOtherThanLineEnds)
{
    EXPECT_EQ(piecesOf(std::string("a\x1a"
                                   "b\r\nc\0d",
                                   8)),
              (std::vector<std::string>{"a\x1a"
                                        "b|",
                                        std::string("c\0d", 3)}));
}

TEST(TextPieceReader, CutsLongLinesInto255CharacterPieces)
{
    const std::string a255(255, 'a');
    const std::string b45(45, 'b');
    EXPECT_EQ(piecesOf(a255 + b45 + "\r\nz"), (std::vector<std::string>{a255, "+" + b45 + "|", "z"}));
    // The line end counts as one character of the piece.
    const std::string a254(254, 'a');
    EXPECT_EQ(piecesOf(a254 + "\r\nz"), (std::vector<std::string>{a254 + "|", "z"}));
    EXPECT_EQ(piecesOf(a255 + "\r\nz"), (std::vector<std::string>{a255, "+|", "z"}));
    // A lone CR is a character of the piece like any other.
    EXPECT_EQ(piecesOf(a254 + "\rb\r\n"), (std::vector<std::string>{a254 + "\r", "+b|"}));
}

TEST(TextPieceReader, JoinsCrLfAcrossTheBufferBoundary)
{
    // The 64 KiB buffer ends between the CR and the LF.
    std::string text;
    while (text.size() < 64 * 1024 - 1)
        text += std::string(99, 'x') + "\n";
    text.resize(64 * 1024 - 1);
    text += "\r\nlast";
    const std::vector<std::string> pieces = piecesOf(text);
    ASSERT_EQ(pieces.size(), 657u);
    EXPECT_EQ(pieces[655], std::string(35, 'x') + "|");
    EXPECT_EQ(pieces[656], "last");

    // A lone CR at the end of the buffer stays a character of its line.
    text.resize(64 * 1024 - 1);
    text += "\rlast\r\n";
    const std::vector<std::string> lone = piecesOf(text);
    ASSERT_EQ(lone.size(), 656u);
    EXPECT_EQ(lone[655], std::string(35, 'x') + "\rlast|");
}

TEST(TextPieceReader, TellsTextFromBinary)
{
    TextPieceReader text{std::string_view("<html>\r\n")};
    EXPECT_FALSE(text.startsLikeBinary());
    TextPieceReader binary{std::string_view("GIF89a\0\0", 8)};
    EXPECT_TRUE(binary.startsLikeBinary());
    TextPiece piece;
    ASSERT_TRUE(binary.next(piece));
    EXPECT_EQ(piece.text, std::string_view("GIF89a\0\0", 8));
}

} // namespace
} // namespace expiryupdater
