#pragma once

#include "metaphone3/word_list.h"

/// The first four letters of names whose initial W may sound as V.
inline constexpr auto germanicWNames4 =
    wordList<4>("WADA", "WAHL", "WALT", "WALZ", "WANN", "WASS", "WEHR", "WEIL", "WEIN", "WEIS",
                "WELK", "WENZ", "WERT", "WIER", "WIKE", "WILE", "WILK", "WINE", "WINK", "WINT",
                "WIRT", "WISE", "WOLF", "WOLK", "WOLL", "WULF", "WURM", "WYSE", "WYSS");

/// The first five letters of names whose initial W may sound as V.
inline constexpr auto germanicWNames5 =
    wordList<5>("WAGAR", "WAGER", "WALCK", "WALKO", "WALLA", "WALTZ", "WANDA", "WARGO", "WEBER",
                "WEBRE", "WEDEL", "WEESE", "WEISE", "WEIST", "WEISZ", "WEITZ", "WELKE", "WENDT",
                "WENTZ", "WERTH", "WERTS", "WERTZ", "WEYER", "WIBLE", "WIEBE", "WIENS", "WIESE",
                "WIEST", "WILDS", "WILKE", "WILLE", "WILMA", "WILTZ", "WIMER", "WINER", "WINES",
                "WIRTH", "WIRTZ", "WISER", "WITTE", "WITTY", "WOLAK", "WOLFF", "WOMAC", "WOOLF",
                "WUEST", "WULFF", "WURST", "WURTH", "WYBLE", "WYDRA", "WYGAN", "WYMER");

/// The first six letters of names whose initial W may sound as V.
inline constexpr auto germanicWNames6 = wordList<6>(
    "WACKER", "WAGNER", "WAGNON", "WALLEN", "WALLIN", "WALSER", "WANNER", "WARFEL", "WARMAN",
    "WARNKE", "WASHER", "WASSER", "WAXMAN", "WEGMAN", "WEGNER", "WEHNER", "WEHRLE", "WEIBEL",
    "WEIGEL", "WEIGLE", "WEIKEL", "WEILER", "WEIMER", "WEINER", "WEISER", "WELSCH", "WELTER",
    "WENDEL", "WENGER", "WENNER", "WENZEL", "WERNER", "WESNER", "WESSEL", "WESTER", "WESTRA",
    "WETTER", "WETZEL", "WEXLER", "WEYANT", "WHITTY", "WIDMAN", "WIDMER", "WIDNER", "WIENER",
    "WILHAM", "WILKEN", "WILKER", "WILKEY", "WILKIE", "WILLER", "WILNER", "WILTSE", "WIMMER",
    "WINANS", "WINDLE", "WINKEL", "WINKLE", "WINNER", "WISNER", "WISSER", "WITMAN", "WITMER",
    "WITTEN", "WITTER", "WITTIG", "WITZEL", "WOJCIK", "WOLKEN", "WOLTER", "WROBEL", "WUNDER",
    "WUNSCH", "WYCOFF", "WYNTER", "WYRICK", "WYSONG");

/// The first seven letters of names whose initial W may sound as V.
inline constexpr auto germanicWNames7 = wordList<7>(
    "WACHTEL", "WACHTER", "WAGAMAN", "WALBORN", "WALCZAK", "WALDMAN", "WALDRUP", "WALLACH",
    "WALLICK", "WALLNER", "WALTHER", "WALTMAN", "WALTRIP", "WAMPLER", "WARLICK", "WARNICK",
    "WARTHEN", "WAYMIRE", "WEEDMAN", "WEESNER", "WEGENER", "WEIDLER", "WEIDMAN", "WEIDNER",
    "WEIGAND", "WEILAND", "WEINMAN", "WEISNER", "WEISSER", "WEITZEL", "WELCHER", "WELLMAN",
    "WENDELL", "WENDLER", "WENTZEL", "WESSELS", "WESTMAN", "WETZLER", "WHELESS", "WHETSEL",
    "WHETZEL", "WHISMAN", "WHITNER", "WIDEMAN", "WIDENER", "WIEDMAN", "WIEGAND", "WIELAND",
    "WIERSMA", "WIESNER", "WILBERT", "WILCHER", "WILDMAN", "WILFONG", "WILHELM", "WILHOIT",
    "WILLEMS", "WILLIAM", "WILLMAN", "WILLMON", "WILLSEY", "WINBUSH", "WINDERS", "WINEGAR",
    "WINGERT", "WINGLER", "WINKLER", "WINKLES", "WINLAND", "WIREMAN", "WISEMAN", "WISHART",
    "WITTMAN", "WITTMER", "WOLBERT", "WOLFRAM", "WOLFSON", "WOLTERS", "WOMMACK", "WORTMAN",
    "WOTRING", "WOZNIAK", "WURSTER", "WYCKOFF", "WYNKOOP", "WYSOCKI");

/// The first eight letters of names whose initial W may sound as V.
inline constexpr auto germanicWNames8 = wordList<8>(
    "WAGGENER", "WALDROUP", "WALRAVEN", "WASINGER", "WECHSLER", "WEHMEYER", "WEINMANN", "WEISBERG",
    "WEISHAAR", "WEISSMAN", "WEITZMAN", "WENDLAND", "WENDLING", "WESTBERG", "WESTBURY", "WESTHOFF",
    "WESTLING", "WESTLUND", "WESTPHAL", "WESTRICK", "WHELCHEL", "WHISNANT", "WICKLUND", "WIEDEMAN",
    "WILHOITE", "WILLHITE", "WINBORNE", "WININGER", "WISNESKI", "WOLFGANG", "WOLFGRAM");

/// The first nine letters of names whose initial W may sound as V.
inline constexpr auto germanicWNames9 = wordList<9>(
    "WALKOWIAK", "WANAMAKER", "WARKENTIN", "WASSERMAN", "WEINSTEIN", "WEINSTOCK", "WEINTRAUB",
    "WEISINGER", "WESTERMAN", "WHISENANT", "WIECHMANN", "WIECZOREK", "WILHEMINA", "WILLEFORD",
    "WINKELMAN", "WINKFIELD", "WINKLEMAN", "WITKOWSKI", "WOJTOWICZ");

/// The first ten letters of names whose initial W may sound as V.
inline constexpr auto germanicWNames10 = wordList<10>(
    "WAGUESPACK", "WANNAMAKER", "WASILEWSKI", "WEINBERGER", "WEINGARTEN", "WEISGERBER",
    "WEISSINGER", "WESOLOWSKI", "WESTENDORF", "WESTERBERG", "WESTERLUND", "WESTERVELT",
    "WHISENHUNT", "WILDERMUTH", "WINEBARGER", "WISNIEWSKI", "WROBLEWSKI", "WUNDERLICH");
