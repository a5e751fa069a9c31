// What the command-line tool tells about the back end that opened a file.
#pragma once

#include <string>

class CMedia;

struct BackEndInfo {
  std::string kind = "none";  // graph, stream, midi, avi, null, none
  bool video = false;
  bool audio = false;
  int width = 0;
  int height = 0;
};

BackEndInfo DescribeBackEnd(CMedia& media, int openResult);
