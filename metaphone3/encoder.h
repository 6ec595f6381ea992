#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "metaphone3/word_list.h"

/// Computes the primary and the alternate phonetic key of an upper-cased word.
///
/// `encode` walks the word and hands each letter to its handler (`encodeB`, `encodeC`, ...). A
/// handler tries its rules in a fixed order and falls back on a default. A rule (`try...`) that
/// answers true has written its codes and moved `current` past what it consumed; one that answers
/// false has changed nothing. The few exceptions say so. A predicate (`is...`) only looks. Every
/// test that reaches outside the word is false, and every handler moves `current` forward.
///
/// Keys are stored and joined on. A rule that looks odd, or a literal that can never take effect,
/// therefore stays as it is.
///
/// An encoder serves one thread at a time. It allocates nothing once its keys have room.
class Metaphone3Encoder {
public:
    int maxLength = 8;          ///< The most characters that each key keeps.
    bool encodeVowels = false;  ///< Write "A" for vowels after the first letter too.
    bool encodeExact = false;   ///< Keep B from P, D from T, G from K and V from F.

    /// Leaves the keys of `upperCasedWord` in `primary` and `alternate`. Blanks, digits and other
    /// units without a rule give no code.
    void encode(std::u16string_view upperCasedWord);

    std::string primary;
    std::string alternate;  ///< Empty when it would equal `primary`.

private:
    std::u16string_view word;
    int length = 0;
    int current = 0;  ///< The letter being encoded; may end up to 2 past `length`.
    int last = 0;
    bool finalEConsumed = false;           ///< An earlier code already stands for the next E.
    mutable std::optional<bool> schFound;  ///< What `containsSch` has answered for this word.

    void encodeCurrentLetter();

    // Building the keys. A lone "A" is held back after an A.
    void appendCode(std::string_view code) { appendCodes(code, code); }
    void appendCodes(std::string_view primaryCode, std::string_view alternateCode) {
        appendToKey(primary, primaryCode);
        appendToKey(alternate, alternateCode);
    }
    void appendCodeExactOrApprox(std::string_view exact, std::string_view approx) {
        appendCode(encodeExact ? exact : approx);
    }
    void appendCodesExactOrApprox(std::string_view exactPrimary, std::string_view exactAlternate,
                                  std::string_view approxPrimary,
                                  std::string_view approxAlternate) {
        appendCodes(encodeExact ? exactPrimary : approxPrimary,
                    encodeExact ? exactAlternate : approxAlternate);
    }
    static void appendToKey(std::string& key, std::string_view code) {
        if (code.size() != 1) {
            key += code;
        } else if (code.front() != 'A' || !key.ends_with('A')) {
            key.push_back(code.front());
        }
    }

    // Reading the word.
    bool fits(int pos, std::size_t size) const {
        return pos >= 0 && pos <= length - static_cast<int>(size);
    }
    bool isLetterAt(int pos, char16_t letter) const {
        return fits(pos, 1) && word.data()[pos] == letter;
    }
    /// Compares up to four units at a time, as one number that the compiler makes of the literal.
    template <std::size_t Length>
    [[gnu::always_inline]] static bool spells(const char16_t* window, const char* literal) {
        constexpr std::size_t step = std::bit_floor(std::min<std::size_t>(Length, 4));
        char16_t letters[step];
        for (std::size_t k = 0; k < step; ++k) letters[k] = literal[k];
        std::uint64_t seen = 0;
        std::uint64_t sought = 0;
        std::memcpy(&seen, window, sizeof letters);
        std::memcpy(&sought, letters, sizeof letters);
        if constexpr (Length == step) {
            return seen == sought;
        } else {
            return seen == sought && spells<Length - step>(window + step, literal + step);
        }
    }

    /// Whether one of the literals, which must all have one length, stands at `pos`.
    template <std::size_t Size, std::size_t... Sizes>
    [[gnu::always_inline]] bool matchesAt(int pos, const char (&first)[Size],
                                          const char (&... others)[Sizes]) const {
        static_assert(((Sizes == Size) && ...), "the literals of one test must have one length");
        return fits(pos, Size - 1) && (spells<Size - 1>(word.data() + pos, first) || ... ||
                                       spells<Size - 1>(word.data() + pos, others));
    }
    /// Whether an entry of the list stands at `pos`.
    template <std::size_t Length, std::size_t Count>
    bool matchesAt(int pos, const WordList<Length, Count>& list) const {
        return fits(pos, Length) && list.contains(word.data() + pos);
    }
    /// Whether the word begins with one of the literals, or with an entry of the list.
    template <typename... Texts>
    [[gnu::always_inline]] bool startsWith(const Texts&... texts) const {
        return matchesAt(0, texts...);
    }
    /// Whether the word is exactly one of the literals.
    template <std::size_t Size, typename... Others>
    [[gnu::always_inline]] bool isWord(const char (&first)[Size], const Others&... others) const {
        return word.size() == Size - 1 && startsWith(first, others...);
    }
    /// Whether the word is exactly an entry of the list.
    template <std::size_t Length, std::size_t Count>
    bool isWord(const WordList<Length, Count>& list) const {
        return word.size() == Length && startsWith(list);
    }

    bool isVowelAt(int pos) const;
    bool isFrontVowelAt(int pos) const { return matchesAt(pos, "E", "I", "Y"); }
    /// The second C of BACKCOURT adds nothing to the K before it.
    bool isAfterKSound() const { return matchesAt(current - 1, "C", "K", "G", "Q"); }
    bool hasGermanicStart() const {
        return startsWith("SCH") || startsWith("SW") || startsWith("J", "W");
    }
    /// The word from `pos` to its end; empty when `pos` lies outside it.
    std::u16string_view wordFrom(int pos) const;
    /// Whether `text` is `root`, bare or with -S, -ES, -ED, -ING, -INGLY or -Y.
    static bool isRootOrInflection(std::u16string_view text, std::string_view root);
    /// Where the run of vowels and Ws that begins at `pos` ends.
    int skipVowels(int pos) const;
    bool isWOfSlavicEnding(int pos) const;
    bool isHOfCompound(int pos) const;

    // vowel.cpp
    void encodeVowel();
    void encodeInnerE();
    bool trySilentUInQueGue();
    bool isOInIron() const;

    // silent_e.cpp
    bool isSilentFinalE() const;
    bool isSyllabicEsOrEd() const;
    bool isSilentEBeforeCompound() const;
    bool isPrefixEndBeforeSyllable(int rootLength) const;
    bool isExceptionalTailAfterPrefix(int rootLength) const;

    // pronounced_e.cpp
    bool isPronouncedFinalE() const;
    bool isPronouncedEException() const;
    bool isPronouncedEsName() const;

    // b.cpp
    void encodeB();
    bool trySilentBBeforeT();

    // c.cpp
    void encodeC();
    bool trySilentInitialC();
    bool tryCBeforeAAsS();
    bool tryCBeforeOAsS();
    bool tryCcia();
    bool tryDoubleC();
    bool tryCBeforeKgq();
    bool trySilentCBeforeTS();
    bool tryCz();
    bool tryHungarianCs();

    // ch.cpp
    bool tryCh();
    bool tryChBeforeAe();
    bool tryChAsHInLoanwords();
    bool trySilentCh();
    bool tryArch();
    bool isLearnedArch() const;
    bool isEverydayArch() const;
    bool tryChAsXByContext();
    bool tryChAsKInAcheWords();

    // ch_as_k.cpp
    bool tryGermanicCh();
    bool isGermanicAch() const;
    bool isChInGermanicName() const;
    bool isChBeforeConsonant() const;
    bool tryGreekCh();
    bool isChOfGreekRoot() const;
    bool tryChAsKInRoots();
    bool isChInLearnedRoot() const;
    bool isChInLearnedAch() const;
    bool isFinalChAfterVowel() const;

    // soft_c.cpp
    bool trySoftC();
    bool isCesterName() const;
    bool tryItalianCeAsX();
    bool tryCiBeforeVowel();
    bool isCiSoundingX() const;
    bool isCiKeepingS() const;
    bool tryCeousCious();

    // d.cpp
    void encodeD();
    bool tryDg();
    bool tryDj();
    bool tryDtDd();
    bool tryDBeforeU();
    bool tryDuous();
    bool trySilentD();

    // f.cpp
    void encodeF();

    // Shared by the G rules. A G that could be read either way has the other reading as its
    // alternate.
    void appendSoftG() { appendCodesExactOrApprox("J", "G", "J", "K"); }
    void appendHardG() { appendCodesExactOrApprox("G", "J", "K", "J"); }
    void appendHardGOnly() { appendCodeExactOrApprox("G", "K"); }

    // g.cpp
    void encodeG();
    void appendHardGByOrigin();
    bool trySilentInitialG();
    bool tryDoubleG();
    bool tryGk();
    bool trySilentG();
    bool tryGn();
    bool isSoftGnCandidate() const;
    bool isGSoundedInGn() const;
    bool tryItalianGli();
    bool trySoftGInLoanwords();

    // gh.cpp
    bool tryGh();
    bool tryGhAfterConsonant();
    bool tryInitialGh();
    bool tryFinalAlghAsJ();
    bool tryGhAsHInIrishNames();
    bool tryUght();
    bool tryGhAtCompoundBoundary();
    bool trySilentGh();
    bool isGhInSilentContext() const;
    bool isGhBeforeSilentTail() const;
    bool isGhSpokenInName() const;
    bool tryGhAsF();
    bool tryGhAsFKP();

    // initial_g.cpp
    bool tryInitialGBeforeFrontVowel();
    bool isSoftInitialG() const;
    bool isHardInitialGWord() const;
    bool isSoftInitialGWord() const;

    // ger_gel.cpp
    bool tryNger();
    bool isHardNger() const;
    bool tryGer();
    bool isHardGerCandidate() const;
    bool tryGel();
    bool isHardGel() const;

    // soft_g.cpp
    bool trySoftG();
    bool isHardGeName() const;
    bool isHardGBeforeFrontVowel() const;
    bool isHardGAfterN() const;
    bool isHardGInGenGinWord() const;
    bool isHardGBeforeEiyWord() const;
    bool isHardGInGeGiStem() const;

    // h.cpp
    void encodeH();
    bool trySilentInitialH();
    bool tryInitialHsAsX();
    bool tryInitialHuHwAsVowel();
    bool trySilentMedialH();
    bool tryHBeforeVowel();

    // j.cpp
    void encodeJ();
    bool tryInitialJAsVowel();
    void encodeInitialJ();
    bool isInitialJAsYName() const;
    bool tryJAsGlide();

    // spanish_j.cpp
    bool trySpanishJ();
    bool isJAsSpanishH() const;
    bool tryJOrHName();
    bool tryJojobaJujuy();
    bool trySpanishInnerJ();

    // k.cpp
    void encodeK();
    bool trySilentKBeforeN();

    // l.cpp
    void encodeL();
    void appendVowelBeforeFinalL();
    bool tryIlely();
    bool tryColonel();
    bool trySilentLInAult();
    bool trySilentLInEuil();
    bool trySilentLxInOulx();
    bool trySilentLBeforeMN();
    bool trySilentLBeforeKFV();
    bool trySilentLInWould();
    bool advancePastL();
    bool trySilentLl();
    bool trySpanishLl();

    // le.cpp
    void encodeLDefault(int lIndex);
    bool isLeAfterConsonant(int lIndex) const;
    bool tryLeAsVowelL(int lIndex);
    bool isLeOfNonSyllabicWord(int lIndex) const;
    bool isLeOfNonSyllabicEnding(int lIndex) const;
    bool tryLeAsLVowel(int lIndex);

    // m.cpp
    void encodeM();
    bool trySilentInitialM();
    bool tryMrMrs();
    bool tryMacPrefix();
    bool tryMptAsN();
    void advancePastM();
    bool isShortWordEndingMb() const;
    bool isBSoundedAfterM() const;
    bool isSilentBAfterM() const;
    bool isBSoundedInMbWord() const;
    bool isSilentNAfterM() const;

    // n.cpp
    void encodeN();
    bool tryNceAsNts();

    // p.cpp
    void encodeP();
    bool trySilentInitialP();
    bool tryPtAsT();
    bool tryPh();
    bool isPhAtSeam() const;
    bool tryPph();
    bool trySilentPsInCorps();
    bool trySilentPInCoup();
    bool tryPneum();
    bool tryPsych();
    bool tryPsalm();
    void advancePastP();

    // q.cpp
    void encodeQ();

    // r.cpp
    void encodeR();
    bool tryPolishRz();
    bool isSilentFrenchFinalR() const;
    bool hasFrenchStemBeforeIer() const;
    bool tryReAsVowelR();

    // s.cpp
    void encodeS();
    bool trySkj();
    bool tryInitialSwName();
    bool isSwNameWithAltSv() const;
    bool isSwNameWithAltXv() const;
    bool tryInitialSj();
    bool trySugar();
    bool trySmSnSlSz();

    // sh_sch_sc.cpp
    bool trySh();
    bool isShAtSeam() const;
    bool trySch();
    bool isHardSch() const;
    bool trySc();
    bool isScAsSh() const;
    bool isHardScBeforeFrontVowel() const;

    // s_before_i_u.cpp
    bool trySBeforeUr();
    bool trySBeforeUa();
    bool trySsion();
    bool trySsBeforeIaUr();
    bool trySia();
    bool keepsPlainSBeforeIa() const;
    bool trySio();
    bool trySAsZhBeforeVowel();
    bool trySean();

    // silent_s_t.cpp
    bool trySilentFinalS();
    bool isFrenchWordWithSilentFinalS() const;
    bool trySilentSInFrenchNames();
    bool trySilentSBeforeL();
    bool trySilentTInStl();
    bool isSoundedTInStl() const;
    bool trySilentTInChristmas();
    bool trySilentThInSthm();
    bool trySilentTInSten();

    // t.cpp
    void encodeT();
    bool tryInitialTCluster();
    bool tryTch();
    bool trySilentFrenchFinalT();
    bool isLastTOfFrenchWord() const;
    bool tryTsch();
    bool tryTzsch();

    // t_before_i_u.cpp
    bool tryTuBeforeVowelOrL();
    bool tryTuAsCh();
    bool tryTure();
    bool tryTiBeforeVowel();
    bool isTiOfSuffix() const;
    bool tryTient();

    // th.cpp
    bool tryThAsT();
    bool isThAtSeam() const;
    bool tryTth();
    bool tryTh();

    // v.cpp
    void encodeV();

    // w.cpp
    void encodeW();
    bool trySilentInitialW();
    bool tryWiczWitz();
    bool tryWrAsR();
    bool tryInitialWBeforeVowel();
    bool isGermanicInitialWName() const;
    bool tryWh();
    bool isWhAtSeam() const;
    bool tryWInSlavicSuffix();

    // x.cpp
    void encodeX();
    bool tryInitialX();
    bool tryInitialGreekX();
    bool tryXInLuxuryTeixeira();
    bool tryXAsH();
    bool tryXBeforeUalIon();
    bool appendKsUnlessFrenchFinalX();

    // z.cpp
    void encodeZ();
    bool tryItalianZz();
    bool tryZAsZh();
    bool trySilentFinalZ();
    bool tryGermanZAsTs();
    bool isGermanZ() const;
    bool containsSch() const;
    bool tryZhAsJ();
};
