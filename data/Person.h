#pragma once

#include <string>

namespace mrvgen {

struct Origin;

enum class AgeGroup { Stillborn, Days, Months, Toddler, Child, Young, Middle, Elder, Aged };

enum class Illness { Infant, Acute, Chronic, Sudden, Stillborn };

// What is drawn about the deceased before the columns are written.
struct Person {
    const Origin* origin = nullptr;
    const Origin* mothers = nullptr; // the mother's family, now and then from elsewhere
    const std::string* colour = nullptr;
    bool coloured = false;
    bool male = false;
    AgeGroup group = AgeGroup::Aged;
    int years = 0;   // whole years of age, 0 under one year or when not given
    int marital = 0; // 0 single, 1 married, 2 widowed
    std::string age;
    std::string maritalWord;
    std::string surname; // before the transcriber's marks
    std::string fatherSurname;
    std::string maiden; // the mother's family name
};

} // namespace mrvgen
