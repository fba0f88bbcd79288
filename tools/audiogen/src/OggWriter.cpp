/*
 * Encodes a stereo buffer to Ogg Vorbis in a temporary file and renames it into place.
 * VorbisStream pushes the samples in chunks through the libvorbis analysis state, whose packets
 * are gathered into Ogg pages and written out as pages fill. The headers must be written before
 * the samples, and writeSamples ends the stream, so it is called once per stream.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace audiogen {

namespace {

// Owns the libvorbis encoder state for one file.
class VorbisStream {
 public:
  VorbisStream(int rate, float quality, uint32_t serial, const std::string& title) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, 2, rate, quality) != 0) {
      // Throwing from a constructor skips the destructor, so info_ is cleared by hand here;
      // nothing else has been set up yet.
      vorbis_info_clear(&info_);
      throw std::runtime_error("the Vorbis encoder refused its settings");
    }
    vorbis_comment_init(&comment_);
    if (!title.empty()) vorbis_comment_add_tag(&comment_, "TITLE", title.c_str());
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, static_cast<int>(serial & 0x7FFFFFFF));
  }

  ~VorbisStream() {
    // Tears down in the reverse order of set-up, since the block refers to the analysis state and
    // that state refers to info_.
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }

  // A copy would free the same C state twice.
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  void writeHeaders(std::ofstream& out) {
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &header, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &header);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    // Flushing forces out pages that are not yet full, so the audio starts on a fresh page as the
    // format requires.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) writePage(out, page);
  }

  void writeSamples(std::ofstream& out, const StereoBuffer& buffer) {
    constexpr size_t kChunk = 4096;
    for (size_t done = 0; done < buffer.frames(); done += kChunk) {
      size_t count = std::min(kChunk, buffer.frames() - done);
      float** channels = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
      std::copy_n(buffer.left.data() + done, count, channels[0]);
      std::copy_n(buffer.right.data() + done, count, channels[1]);
      vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
      drain(out);
    }
    // A count of zero marks the end of the stream; the drain after it collects the remaining
    // blocks and lets the last page out.
    vorbis_analysis_wrote(&dsp_, 0);
    drain(out);
  }

 private:
  static void writePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
  }

  // Takes out each block the encoder has ready. When too few samples are left for another block
  // the loop ends, and they wait for the next chunk.
  void drain(std::ofstream& out) {
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) writePage(out, page);
      }
    }
  }

  vorbis_info info_{};
  vorbis_comment comment_{};
  vorbis_dsp_state dsp_{};
  vorbis_block block_{};
  ogg_stream_state stream_{};
};

}  // namespace

void writeOggVorbis(const StereoBuffer& buffer, const std::string& path, float quality, uint32_t serial,
                    const std::string& title) {
  // Written beside the target and renamed, so an interrupted build never
  // leaves a half file that looks finished.
  std::filesystem::path target(path);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
  std::filesystem::path temporary = target;
  temporary += ".part";
  {
    // The inner scope closes the file before it is renamed.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
    VorbisStream stream(buffer.sample_rate, quality, serial, title);
    stream.writeHeaders(out);
    stream.writeSamples(out, buffer);
    if (!out) throw std::runtime_error("writing " + temporary.string() + " failed");
  }
  std::filesystem::rename(temporary, target);
}

}  // namespace audiogen
