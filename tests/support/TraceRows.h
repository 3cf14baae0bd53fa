#pragma once
// The rows that the warnings window gets from the moment this is made.

#include <string>
#include <vector>

#include "app/TracesWindow.h"

class TraceRows {
  public:
    TraceRows() : start_(TracesWindow::instance().rowCount()) {}
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        const TracesWindow& window = TracesWindow::instance();
        for (int i = start_; i < window.rowCount(); ++i) {
            out.push_back(window.row(i));
        }
        return out;
    }

  private:
    int start_;
};
