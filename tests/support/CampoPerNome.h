#pragma once

#include <QWidget>

#include <gtest/gtest.h>

// The control of type T named nome under w; a failure of the test when there is none.
template <typename T> T* campo(QWidget& w, const char* nome) {
    T* c = w.findChild<T*>(nome);
    EXPECT_NE(c, nullptr) << nome;
    return c;
}
