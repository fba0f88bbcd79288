#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/emoji.h"
#include "engine/ui/utf8.h"

namespace engine {

StyledText ParseMarkup(std::string_view utf8, bool rich) {
  StyledText out;
  const std::u32string chars = DecodeUtf8(utf8);
  out.chars.reserve(chars.size());
  out.bold.reserve(chars.size());
  bool bold = false;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (rich && chars[i] == U'<') {
      const std::u32string_view rest = std::u32string_view(chars).substr(i);
      if (rest.substr(0, 3) == U"<b>") {
        bold = true;
        // The loop's own increment skips the tag's last character. Anything but these two exact
        // tags stays as visible text.
        i += 2;
        continue;
      }
      if (rest.substr(0, 4) == U"</b>") {
        bold = false;
        i += 3;
        continue;
      }
    }
    out.chars.push_back(chars[i]);
    out.bold.push_back(bold);
  }
  return out;
}

namespace {

struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;  // exclusive; the break (space or newline) is not part of it
  float width = 0.0f;
};

TextLayoutResult LayoutAt(const StyledText& text, const TextLayoutParams& p, int px, TextShaper& shaper) {
  TextLayoutResult out;
  out.pixel_size = px;
  FontFace& regular = shaper.Face(p.font, false, px);
  FontFace& bold = shaper.Face(p.font, true, px);
  out.ascent = regular.Ascent();
  out.line_height = regular.LineHeight() * (p.line_spacing > 0.0f ? p.line_spacing : 1.0f);

  const std::size_t n = text.chars.size();
  std::vector<float> advance(n), kerning(n, 0.0f);
  // Emoji: a sequence with a picture is one glyph; its other codepoints are hidden.
  std::vector<std::string> picture(n);
  std::vector<bool> hidden(n, false);
  const std::u32string_view chars(text.chars);
  for (std::size_t i = 0; i < n;) {
    const std::size_t end = emoji::SequenceEnd(chars, i);
    const std::u32string_view sequence = chars.substr(i, end - i);
    if (emoji::WantsPicture(sequence)) {
      if (std::string whole = emoji::PictureFor(sequence); !whole.empty()) {
        picture[i] = std::move(whole);
        for (std::size_t k = i + 1; k < end; ++k) hidden[k] = true;
        i = end;
        continue;
      }
    }
    // A lone emoji, or a sequence the set has no picture for: its first emoji on its own
    // where the face lacks it (the rest follows, side by side).
    FontFace& face = text.bold[i] ? bold : regular;
    if (emoji::InEmojiBlock(text.chars[i]) && !emoji::IsModifier(text.chars[i]) && !face.Provides(text.chars[i]))
      picture[i] = emoji::PictureFor(sequence.substr(0, 1));
    ++i;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const char32_t c = text.chars[i];
    if (c == U'\n') continue;
    FontFace& face = text.bold[i] ? bold : regular;
    if (!picture[i].empty()) {
      advance[i] = emoji::Advance(px);
      continue;
    }
    // A modifier the face has no glyph for (a lone joiner, a tone after a letter) takes no room.
    if (hidden[i] || (emoji::IsModifier(c) && !face.Provides(c))) {
      hidden[i] = true;
      continue;
    }
    advance[i] = face.Advance(c);
    if (i > 0 && text.bold[i] == text.bold[i - 1] && text.chars[i - 1] != U'\n' && picture[i - 1].empty())
      kerning[i] = face.Kerning(text.chars[i - 1], c);
  }
  auto step = [&](std::size_t i, std::size_t line_begin) { return advance[i] + (i > line_begin ? kerning[i] : 0.0f); };
  auto measure = [&](std::size_t b, std::size_t e) {
    // Trailing spaces take no room at the end of a line.
    while (e > b && text.chars[e - 1] == U' ') --e;
    float w = 0.0f;
    for (std::size_t i = b; i < e; ++i) w += step(i, b);
    return w;
  };

  std::vector<Line> lines;
  std::size_t begin = 0, i = 0;
  std::ptrdiff_t last_space = -1;
  float x = 0.0f;
  while (i < n) {
    const char32_t c = text.chars[i];
    if (c == U'\n') {
      lines.push_back({begin, i, measure(begin, i)});
      begin = ++i;
      x = 0.0f;
      last_space = -1;
      continue;
    }
    const float w = step(i, begin);
    if (p.wrap && i > begin && c != U' ' && x + w > p.width + 0.01f) {
      if (last_space >= static_cast<std::ptrdiff_t>(begin)) {
        const auto space = static_cast<std::size_t>(last_space);
        lines.push_back({begin, space, measure(begin, space)});
        begin = space + 1;
      } else {
        lines.push_back({begin, i, measure(begin, i)});
        begin = i;
      }
      x = 0.0f;
      last_space = -1;
      for (std::size_t k = begin; k < i; ++k) {
        if (text.chars[k] == U' ') last_space = static_cast<std::ptrdiff_t>(k);
        x += step(k, begin);
      }
      continue;  // this character again, on the new line
    }
    if (c == U' ') last_space = static_cast<std::ptrdiff_t>(i);
    x += w;
    ++i;
  }
  lines.push_back({begin, n, measure(begin, n)});

  out.line_count = static_cast<int>(lines.size());
  float widest = 0.0f;
  for (const Line& l : lines) widest = std::max(widest, l.width);
  const float block_h = out.line_height * static_cast<float>(lines.size());
  out.size = {widest, block_h};
  out.overflows = block_h > p.height + 0.5f || (!p.wrap && widest > p.width + 0.5f);

  const Vec2 align = AlignmentFactors(p.alignment);
  const float top = std::round((p.height - block_h) * align.y);
  out.caret.assign(n + 1, Vec2{});
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const Line& l = lines[li];
    const float baseline = top + out.ascent + out.line_height * static_cast<float>(li);
    float pen = std::round((p.width - l.width) * align.x);
    TextLayoutResult::Run* run = nullptr;
    for (std::size_t k = l.begin; k < l.end; ++k) {
      out.caret[k] = {pen, baseline};
      const char32_t c = text.chars[k];
      pen += step(k, l.begin);
      if (c == U' ' || c == U'\t' || hidden[k]) continue;
      if (run == nullptr || run->bold != text.bold[k]) {
        out.runs.push_back({text.bold[k], {}});
        run = &out.runs.back();
      }
      run->glyphs.push_back({c, out.caret[k].x, baseline, picture[k]});
    }
    // The break after the line (a space or newline), and the characters up to the next line,
    // put the caret at the line's end.
    const std::size_t next = li + 1 < lines.size() ? lines[li + 1].begin : n + 1;
    for (std::size_t k = l.end; k < next && k <= n; ++k) out.caret[k] = {pen, baseline};
  }
  return out;
}

}  // namespace

TextLayoutResult LayoutText(const StyledText& text, const TextLayoutParams& params, TextShaper& shaper) {
  const int px = std::max(1, params.pixel_size);
  TextLayoutResult result = LayoutAt(text, params, px, shaper);
  const int min_px = std::max(1, params.min_pixel_size);
  if (params.min_pixel_size <= 0 || !result.overflows || px <= min_px) return result;
  // The largest size that fits, by halving the range (each try measures the whole text).
  int fits = min_px, fails = px;
  TextLayoutResult best = LayoutAt(text, params, min_px, shaper);
  // Even the minimum does not fit, so it is used and the overflow flag stays set.
  if (best.overflows) return best;
  // fits is always a size that fitted and fails one that overflowed. From 12 and 28, with 21 the
  // largest that fits, the tries are 20, 24, 22 and 21.
  while (fails - fits > 1) {
    const int mid = (fits + fails) / 2;
    TextLayoutResult r = LayoutAt(text, params, mid, shaper);
    if (r.overflows) {
      fails = mid;
    } else {
      fits = mid;
      best = std::move(r);
    }
  }
  return best;
}

}  // namespace engine
