#pragma once

#include <string>

// A register of `count` records for tests that need a large one: every record has all its columns,
// a surname of its own ("Name<i>", so every record holds an "e") and a year of death from 1892 to
// 1915; lines end with CR LF.
inline std::string generatedRegister(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "1," + std::to_string(i % 999) + "," + std::to_string(i % 30) + ",Name" + std::to_string(i) +
                ",Given" + std::to_string(i % 977) + ",w,m,40,\"John Doe" + std::to_string(i) +
                "\",\"Mary Roe" + std::to_string(i % 5000) + "\",m,here,cook,Jan," + std::to_string(i % 28) +
                "," + std::to_string(1892 + i % 24) + ",Brenholm,fever,\"2 d\",Hill,x,y,a,b\r\n";
    return text;
}
