// The places, trades, causes and notes of the county.

#include "Tables.h"

namespace mrvgen {

// Colour of the deceased, one family of spellings per colour.
const Table kWhite{"white", "white", "W", "W", "w", "White"};
// Drawing goes by slot, so repeats add weight: under pick, colored holds two of eight slots and
// comes up a quarter of the time. Like the other Tables here it is filled when the program starts,
// and C++ fixes no order for that between source files, so a static initialiser elsewhere must not
// read it.
const Table kBlack{"black", "black", "B", "B", "b", "colored", "colored", "Black"};
const Table kMulatto{"mulatto", "mulatto", "mulatto", "Mulatto", "mul."};

// Tolvane County
const Table kTownships{"Ashby",        "Corliss",  "Dunmore", "Fenwick",  "Grauholz",
                       "Kettle Creek", "Larkspur", "Nystad",  "Pellham",  "Ravensby",
                       "Sorrel Hill",  "Tamarack", "Wexley",  "Löwenthal"};
// Two names go beyond ASCII. The Table constructor passes them through toCp1252, which folds the
// UTF-8 bytes of ñ, C3 B1, into the single byte F1; a letter outside Latin-1 would come out as
// question marks.
const Table kVillages{"Oak Grove",       "Halden",       "Stillwater Crossing", "Idlewood",
                      "Belvoir Springs", "Cedar Bend",   "Millbrook",           "Peñasco",
                      "Sainte-Élise",    "Harrow Mills", "Dunmore Station",     "Vinton Ferry",
                      "Jessup's Mill",   "Ravensby",     "Halden Junction"};
const Table kWards{"1st Ward", "2nd Ward", "3rd Ward", "4th Ward", "South Side", "Mill District"};
const Table kInstitutions{"County Poor Farm", "St. Agnes Hospital, Brenholm", "County Jail",
                          "Brenholm Hotel",   "Tolvane Co. Poor Farm",        "Sisters' Hospital"};
const Table kCountyCemeteries{
    "Brenholm City Cem.",    "Riverside Cem.",           "Oak Grove Cem.",    "Halden Cem.",
    "Ravensby Cem.",         "Sorrel Hill Cem.",         "Kettle Creek Cem.", "Idlewood Cem.",
    "Cedar Bend Cem.",       "Millbrook Cem.",           "Wexley Cem.",       "Greenlawn Cem.",
    "County Poor Farm Cem.", "Potter's Field, Brenholm", "Brenholm"};
// Brenholm City Cem. stands in kCountyCemeteries as well, so a burial there says nothing about
// colour. Change its spelling in both tables together, or one place will look like two.
const Table kColouredCemeteries{"Mt. Olive A. M. E. Cem.", "Shiloh Baptist Cem.", "Brenholm City Cem.",
                                "Pleasant Hill Cem."};
const Table kHomeBurials{"home farm", "family cem.", "family graveyard", "on the farm",
                         "Family Burying Ground"};
const Table kOutOfCounty{"Ohio", "Kentucky", "Iowa", "Missouri", "Illinois", "Indiana", "Canada"};

// Work
const Table kMenWork{"farmer",       "farmer",         "farmer",       "farmer",        "laborer",
                     "laborer",      "farm hand",      "blacksmith",   "carpenter",     "merchant",
                     "teamster",     "miller",         "stock raiser", "saloon keeper", "physician",
                     "minister",     "school teacher", "clerk",        "section hand",  "railroad brakeman",
                     "wagon maker",  "harness maker",  "stone mason",  "tailor",        "shoemaker",
                     "cooper",       "lawyer",         "druggist",     "hotel keeper",  "butcher",
                     "tinner",       "well digger",    "day laborer",  "drayman",       "livery man",
                     "painter",      "brick maker",    "grocer",       "barber",        "undertaker",
                     "county clerk", "mail carrier",   "sawyer",       "engineer",      "coal miner",
                     "peddler",      "baker",          "cigar maker"};
// occupation draws here with pickCommon, which takes the lower of two random indexes: three
// housewife slots of 17 give 1 - (14/17)^2, about 32 percent, against 18 for a flat draw. For a
// single woman it replaces words that begin with house, using one more random number, so a new
// entry of that kind can shift what a seed gives from there on.
const Table kWomenWork{"housewife", "housewife", "housewife",  "house keeper", "keeping house",
                       "housework", "domestic",  "seamstress", "none",         "school teacher",
                       "laundress", "milliner",  "cook",       "nurse",        "dressmaker",
                       "servant",   "at home"};
const Table kChildWork{"none", "child", "---", "at home", "school", "school girl", "school boy"};
// Used for men of the Aged group through pickCommon: of 36 index pairs, 11 give farmer and 1 gives
// retired, so moving an entry changes how often it appears.
const Table kOldMenWork{"farmer", "retired farmer", "none", "gentleman", "laborer", "retired"};

// Causes of death, by the kind of illness they were
const Table kInfantCauses{
    "cholera infantum", "convulsions", "teething",   "marasmus", "inanition",        "premature birth",
    "whooping cough",   "pneumonia",   "bronchitis", "spasms",   "summer complaint", "bowel trouble",
    "lung fever",       "croup",       "unknown",    "weakness", "thrush",           "congenital debility",
    "brain fever"};
// Serves Toddler and Child. causeOfDeath leaves the kind at its default, Acute, so a stated
// duration runs from days to four months; an illness that kills at once or over years does not fit
// here.
const Table kChildCauses{"diphtheria",  "scarlet fever", "membranous croup",
                         "measles",     "typhoid fever", "whooping cough",
                         "brain fever", "pneumonia",     "diphtheria and croup",
                         "meningitis",  "worms",         "inflammation of bowels",
                         "scrofula",    "la grippe"};
// These six appear word for word in kChildCauses too, so such a cause on one entry is no proof of
// an outbreak.
const Table kEpidemicCauses{"diphtheria", "scarlet fever",  "membranous croup",
                            "measles",    "whooping cough", "diphtheria and croup"};
// The last resort of causeOfDeath, for Young to Elder when no earlier branch applied. The kind
// stays Acute whatever the words: consumption from here lasts four months at most, while the same
// word from kChronicCauses may last years.
const Table kAdultCauses{"consumption",
                         "consumption",
                         "typhoid fever",
                         "pneumonia",
                         "heart disease",
                         "Bright's disease",
                         "la grippe",
                         "malaria fever",
                         "congestive chill",
                         "appendicitis",
                         "cancer of stomach",
                         "erysipelas",
                         "blood poison",
                         "peritonitis",
                         "pleurisy",
                         "rheumatism",
                         "dropsy",
                         "diabetes",
                         "flux",
                         "liver complaint",
                         "tuberculosis",
                         "inflammation of bowels",
                         "smallpox",
                         "nervous prostration",
                         "heart trouble",
                         "lung trouble"};
const Table kChronicCauses{"consumption", "cancer",   "dropsy",       "Bright's disease", "heart disease",
                           "rheumatism",  "diabetes", "tuberculosis", "paralysis",        "asthma"};
// Drawn with pick, one chance in five each. A table must keep at least one entry: with none, below
// would get 0, which it does not allow, and the index would run past the end.
const Table kChildbirthCauses{"childbirth", "puerperal fever", "confinement", "child bed fever",
                              "convulsions in childbirth"};
const Table kSuddenCauses{"kicked by horse", "gunshot wound",
                          "killed by train", "struck by lightning",
                          "drowned",         "fall from wagon",
                          "runaway team",    "crushed by tree",
                          "suicide",         "burned",
                          "well cave-in",    "murdered",
                          "accident",        "sunstroke",
                          "frozen",          "heart failure",
                          "apoplexy",        "fall from hay loft",
                          "gored by bull"};
// Old age fills two of 15 slots and comes up in 56 of 225 index pairs, about 25 percent. The kind
// is drawn apart from the text, so no entry is tied to one length of illness.
const Table kOldCauses{"old age",
                       "old age",
                       "senility",
                       "apoplexy",
                       "paralysis",
                       "heart failure",
                       "dropsy",
                       "la grippe",
                       "cancer",
                       "pneumonia",
                       "softening of brain",
                       "general debility",
                       "asthma",
                       "stroke",
                       "old age and la grippe"};
// Reached with odds of 3 in 10000, so 3000 calls give less than one on average. At 59 to 72
// characters these far outrun the other causes, and code that sizes the cause column has to allow
// for them.
const Table kLongCauses{"pneumonia following measles, with complications of the heart and kidneys",
                        "injuries received when thrown from a buggy on the Halden road",
                        "consumption of the bowels and lungs, contracted in the army"};

// Notes the clerk or the transcriber put in the margin
const Table kNotes{"Inquest held",
                   "Coroner's inquest held",
                   "Died at the County Poor Farm",
                   "Twin",
                   "Illegitimate",
                   "Body shipped by rail for burial elsewhere",
                   "Entry crossed out in register",
                   "Stranger, name not known",
                   "From coroner's report, no parents given",
                   "Parents' names written in another hand",
                   "Date of death written over",
                   "Age given by neighbor",
                   "Entered twice in register",
                   "Killed in runaway accident on the Halden road",
                   "Drowned in Kettle Creek",
                   "Lived near Peñasco",
                   "Found dead in field",
                   "Reported by the undertaker",
                   "Reported late by family"};
const Table kLongNotes{"Record partly torn away; name, parents and place of birth read from the index",
                       "Entry added at foot of page in pencil; the clerk's initials follow the date"};

// Plain C strings, not a Table, so they skip toCp1252 and must stay ASCII. January is at index 0,
// so calendar month 9 is found at 8. The header declares 12 elements; a different number of names
// here would not compile.
const char* const kMonthFull[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
const char* const kMonthShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace mrvgen
