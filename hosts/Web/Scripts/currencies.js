// Amounts of money as a locale writes them, with Intl.NumberFormat. Intl knows how to write a currency but not which
// currency a country uses, so that comes from the table below.
mergeInto(LibraryManager.library, {
  $BosswickCurrencies: {
    // Country, currency; the countries that use the euro follow.
    OWN:
      'AE:AED AF:AFN AL:ALL AM:AMD AO:AOA AR:ARS AU:AUD AW:AWG AZ:AZN BA:BAM BB:BBD BD:BDT BG:BGN BH:BHD BI:BIF ' +
      'BM:BMD BN:BND BO:BOB BR:BRL BS:BSD BT:BTN BW:BWP BY:BYN BZ:BZD CA:CAD CD:CDF CH:CHF CL:CLP CN:CNY CO:COP ' +
      'CR:CRC CU:CUP CV:CVE CZ:CZK DJ:DJF DK:DKK DO:DOP DZ:DZD EG:EGP ER:ERN ET:ETB FJ:FJD GB:GBP GE:GEL GH:GHS ' +
      'GM:GMD GN:GNF GT:GTQ GY:GYD HK:HKD HN:HNL HT:HTG HU:HUF ID:IDR IL:ILS IN:INR IQ:IQD IR:IRR IS:ISK JM:JMD ' +
      'JO:JOD JP:JPY KE:KES KG:KGS KH:KHR KM:KMF KR:KRW KW:KWD KY:KYD KZ:KZT LA:LAK LB:LBP LK:LKR LR:LRD LS:LSL ' +
      'LY:LYD MA:MAD MD:MDL MG:MGA MK:MKD MM:MMK MN:MNT MO:MOP MR:MRU MU:MUR MV:MVR MW:MWK MX:MXN MY:MYR MZ:MZN ' +
      'NA:NAD NG:NGN NI:NIO NO:NOK NP:NPR NZ:NZD OM:OMR PA:PAB PE:PEN PG:PGK PH:PHP PK:PKR PL:PLN PY:PYG QA:QAR ' +
      'RO:RON RS:RSD RU:RUB RW:RWF SA:SAR SB:SBD SC:SCR SD:SDG SE:SEK SG:SGD SL:SLE SO:SOS SR:SRD SS:SSP ST:STN ' +
      'SY:SYP SZ:SZL TH:THB TJ:TJS TM:TMT TN:TND TO:TOP TR:TRY TT:TTD TW:TWD TZ:TZS UA:UAH UG:UGX US:USD UY:UYU ' +
      'UZ:UZS VE:VES VN:VND VU:VUV WS:WST YE:YER ZA:ZAR ZM:ZMW ZW:ZWL EC:USD SV:USD PR:USD GU:USD TL:USD FM:USD ' +
      'MH:USD PW:USD BF:XOF BJ:XOF CI:XOF GW:XOF ML:XOF NE:XOF SN:XOF TG:XOF CM:XAF CF:XAF TD:XAF CG:XAF GQ:XAF ' +
      'GA:XAF AG:XCD DM:XCD GD:XCD KN:XCD LC:XCD VC:XCD AI:XCD MS:XCD PF:XPF NC:XPF WF:XPF LI:CHF GL:DKK FO:DKK ' +
      'BV:NOK SJ:NOK KI:AUD NR:AUD TV:AUD CK:NZD NU:NZD',
    EURO: 'AD AT BE CY DE EE ES FI FR GR HR IE IT LT LU LV MC ME MT NL PT SI SK SM VA XK RE GP MQ GF YT PM BL MF AX',
    table: null,

    // "en_US" as Intl writes it, and the currency of its country.
    read: function (locale) {
      var self = BosswickCurrencies;
      if (!self.table) {
        self.table = {};
        self.OWN.split(' ').forEach(function (pair) {
          self.table[pair.slice(0, 2)] = pair.slice(3);
        });
        self.EURO.split(' ').forEach(function (country) {
          self.table[country] = 'EUR';
        });
      }
      var tag = locale.replace(/_/g, '-');
      try {
        tag = Intl.getCanonicalLocales(tag)[0] || 'en';
      } catch (error) {
        tag = 'en';
      }
      var country = tag.split('-').filter(function (part) {
        return /^[A-Z]{2}$/.test(part);
      })[0];
      return {tag: tag, currency: country ? self.table[country] : undefined};
    },

    formatter: function (tag, currency) {
      return new Intl.NumberFormat(tag, {style: 'currency', currency: currency || 'USD', currencyDisplay: 'symbol'});
    },
  },

  bosswick_currency_symbol__deps: ['$BosswickCurrencies'],
  bosswick_currency_symbol: function (locale) {
    var read = BosswickCurrencies.read(UTF8ToString(locale));
    if (!read.currency) return 0;
    var part = BosswickCurrencies.formatter(read.tag, read.currency)
      .formatToParts(1)
      .filter(function (part) {
        return part.type === 'currency';
      })[0];
    return part ? allocateUTF8(part.value) : 0;
  },

  bosswick_currency_format__deps: ['$BosswickCurrencies'],
  bosswick_currency_format: function (locale, amount, symbol) {
    var read = BosswickCurrencies.read(UTF8ToString(locale));
    var given = symbol ? UTF8ToString(symbol) : null;
    return allocateUTF8(
      BosswickCurrencies.formatter(read.tag, read.currency)
        .formatToParts(amount)
        .map(function (part) {
          return part.type === 'currency' && given !== null ? given : part.value;
        })
        .join('')
    );
  },
});
